// The game's list widgets on the kit's scroll view. ScrollViewRecycle shows a long list through a
// small pool of cells: as the content scrolls, data row k is shown by cell k modulo the pool, and
// every cell of the window is moved to its row and refreshed when the window's first row changes.
// Rows go down from the content's top; a few header rows may have a height of their own.
//
// Also the item source for list views (ArrayAdapter), the section-title row of a table, and a
// companion that keeps a scroll panel on whole pixels.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "game/prelude.h"

namespace game {

// The row geometry and the window, apart from any cells.
struct RecycleLayout {
    int topCount = 0, topCellHeight = 0, elseCount = 0, cellHeight = 1;

    int PoolSize() const { return topCount + elseCount; }
    Vec3 RowCentre(int k) const {
        if (k < topCount) return {0, -(static_cast<float>(k) + 0.5f) * static_cast<float>(topCellHeight), 0};
        return {0,
                -(static_cast<float>(topCount * topCellHeight) +
                  (static_cast<float>(k - topCount) + 0.5f) * static_cast<float>(cellHeight)),
                0};
    }
    // The first row shown when the content has been pushed up by `d` units.
    int FirstRow(int d) const {
        if (d < 0) return 0;
        if (d > topCount * topCellHeight) return topCount + (d - topCount * topCellHeight) / cellHeight;
        return topCellHeight < 1 ? 0 : d / topCellHeight;
    }
};

template <class TCell, class TData>
class ScrollViewRecycle : public ScrollView {
public:
    int topCount = 0;
    int topCellHeight = 0;
    int elseCount = 8;
    int cellHeight = 100;  // At least 1.

    std::vector<Ref<TCell>> _monos;
    std::vector<Ref<Node>> _cells;
    std::vector<TData> _orders;

    // Starts a fill of `dataCount` rows; returns the pool size.
    int Init(int dataCount) {
        _currentCellCount = dataCount;
        InvalidateBounds();
        const int pool = std::min(dataCount, Layout().PoolSize());
        _orders.assign(static_cast<std::size_t>(std::max(0, dataCount)), TData{});
        _monos.assign(static_cast<std::size_t>(std::max(0, pool)), {});
        _cells.assign(static_cast<std::size_t>(std::max(0, pool)), {});
        return pool;
    }

    void InitCell(TCell& cell, int i) {
        if (i >= _currentCellCount || i >= static_cast<int>(_monos.size())) return;
        _monos[static_cast<std::size_t>(i)] = Ref<TCell>(cell);
        _cells[static_cast<std::size_t>(i)] = Ref<Node>(cell.node());
        cell.node().SetLocalPosition(Layout().RowCentre(i));
    }

    void ResetCell() {
        for (std::size_t c = 0; c < _monos.size() && c < _orders.size(); ++c)
            RefreshUI(static_cast<int>(c), _orders[c]);
    }

    virtual void RefreshUI(int /*cellIndex*/, const TData& /*data*/) {}

    int firstRow() const { return _lastIndex; }

    Bounds bounds() override {
        if (_currentCellCount <= 0) return Bounds::Around({}, {});
        const RecycleLayout layout = Layout();
        const Vec3 first = layout.RowCentre(0);
        const Vec3 last = layout.RowCentre(_currentCellCount - 1);
        return Bounds::Around((first + last) * 0.5f,
                              Vec3{100, 0, 0} + (first - last) + Vec3{0, static_cast<float>(cellHeight), 0});
    }

    void MoveRelative(Vec3 relative) override {
        ScrollView::MoveRelative(relative);
        const RecycleLayout layout = Layout();
        const int first = layout.FirstRow(static_cast<int>(node().LocalPosition().y - _originPos.y));
        if (first == _lastIndex) return;
        _lastIndex = first;
        const int pool = layout.PoolSize();
        const Vec3 parking = layout.RowCentre(std::max(_currentCellCount, pool));
        for (int i = 0; i < pool; ++i) {
            const int k = first + i;
            const int c = k % pool;
            if (c >= static_cast<int>(_cells.size()) || !_cells[static_cast<std::size_t>(c)]) continue;
            if (k < _currentCellCount) {
                _cells[static_cast<std::size_t>(c)]->SetLocalPosition(layout.RowCentre(k));
                RefreshUI(c, _orders[static_cast<std::size_t>(k)]);
            } else {
                _cells[static_cast<std::size_t>(c)]->SetLocalPosition(parking);
            }
        }
    }

protected:
    void Start() override {
        ScrollView::Start();
        _originPos = node().LocalPosition();
        _lastIndex = 0;
    }

private:
    RecycleLayout Layout() const { return {topCount, topCellHeight, elseCount, std::max(1, cellHeight)}; }

    int _currentCellCount = 0;
    Vec3 _originPos{};
    int _lastIndex = 0;
};

class ListAdapter {
public:
    virtual ~ListAdapter() = default;
    virtual int GetCount() const = 0;
};

template <class T>
class ArrayAdapter : public ListAdapter {
public:
    explicit ArrayAdapter(std::vector<T> items) : _dataList(std::move(items)) {}

    int GetCount() const override { return static_cast<int>(_dataList.size()); }
    void AddItem(T item) { _dataList.push_back(std::move(item)); }
    template <class Sequence>
    void AddMany(const Sequence& items) {
        _dataList.insert(_dataList.end(), std::begin(items), std::end(items));
    }
    void Clear() { _dataList.clear(); }
    const T& GetItem(int i) const { return _dataList.at(static_cast<std::size_t>(i)); }
    void Insert(int i, T item) { _dataList.insert(_dataList.begin() + i, std::move(item)); }
    void RemoveItem(const T& item) {
        if (_dataList.empty()) return;
        if (auto at = std::find(_dataList.begin(), _dataList.end(), item); at != _dataList.end())
            _dataList.erase(at);
    }
    void RemoveItemAt(int i) {
        if (_dataList.empty() || i < 0 || i >= GetCount()) return;
        _dataList.erase(_dataList.begin() + i);
    }

private:
    std::vector<T> _dataList;
};

class ListTitleComponentHelper : public Component {
public:
    Ref<Label> bigLabel, smallLabel;

    void Setup(const std::string& text, const std::string& descripe) {
        if (bigLabel) bigLabel->SetText(text);
        if (smallLabel) smallLabel->SetText(descripe);
    }
};

// Keeps a scroll panel on whole pixels: its y snaps to the nearest pixel, halves to even.
class ScrollPanelPixelPerfect : public Component {
public:
    static float Snapped(float y, float pixelFactor);

protected:
    void Start() override;
    void Update() override;

private:
    float _pixelFactor = 1;
    Ref<ScrollView> dragPanel;
};

}  // namespace game
