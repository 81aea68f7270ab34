/*
 * Scrolls lists that show many rows through a small pool of cells, and checks which row a cell
 * holds and where it stands. Setting up follows a fixed order: Init returns the pool's size and
 * makes room for the row order, the order is filled in, the cells are registered, and ResetCell
 * then places them. After that, MoveRelative scrolls the list and cells that leave one end are
 * reused at the other. The remaining tests check the row arithmetic, pixel rounding and list
 * adapter on their own, without a scene.
 */
#include "game/ui/scroll_view_recycle.h"
#include "engine/widgets/panel.h"
#include "game/economy/tasks_data.h"
#include "game/ui/shop/achievement_screen.h"
#include "support/app_test.h"

namespace game {
namespace {

class RowCell : public Component {
public:
    // Rows count from 0, so -1 marks a cell that has not been given one.
    int shown = -1;
};

class RowList : public ScrollViewRecycle<RowCell, int> {
public:
    // cellIndex is the place in the pool, not the row; `data` is what the row order holds for the
    // row now shown.
    void RefreshUI(int cellIndex, const int& data) override {
        _monos[static_cast<std::size_t>(cellIndex)]->shown = data;
    }
};

class RecyclingList : public AppTest {
protected:
    // A list of `rows` numbered rows through a pool of up to eight cells.
    Ref<RowList> Fill(int rows) {
        Node& node = Node::Instantiate(
            [](Node& root) {
                root.Add<Panel>().clipping = true;
                RowList& list = root.Add<RowList>();
                list.elseCount = 8;
                list.cellHeight = 100;
            },
            "list");
        const Ref<RowList> list = node.Get<RowList>();
        // The pool is no larger than the list: 50 rows give 8 cells, 3 rows give 3.
        const int pool = list->Init(rows);
        for (int k = 0; k < rows; ++k) list->_orders[static_cast<std::size_t>(k)] = k;
        for (int i = 0; i < pool; ++i)
            list->InitCell(node.AddChild("cell" + std::to_string(i)).Add<RowCell>(), i);
        list->ResetCell();
        Step();
        return list;
    }

    static float Y(const Ref<RowList>& list, int cell) {
        return list->_cells[static_cast<std::size_t>(cell)]->LocalPosition().y;
    }
};

TEST_F(RecyclingList, EachRowIsShownByItsCellModuloThePool) {
    const Ref<RowList> list = Fill(50);
    list->MoveRelative({0, 300, 0});  // Exactly three rows up.
    EXPECT_EQ(list->firstRow(), 3);
    for (int c = 0; c < 8; ++c) {
        // With rows 3 to 10 in use, cells 0 to 2 have moved on to rows 8 to 10 and the others keep
        // their own. Cell 0 shows row 8, centred at -850.
        const int row = c < 3 ? c + 8 : c;
        EXPECT_EQ(list->_monos[static_cast<std::size_t>(c)]->shown, row) << c;
        EXPECT_FLOAT_EQ(Y(list, c), -(row + 0.5f) * 100) << c;
    }
    list->MoveRelative({0, 40, 0});  // Less than a row: nothing moves.
    EXPECT_EQ(list->firstRow(), 3);
    // From 340 this leads to -160, where the first row is held at 0 instead of going negative.
    list->MoveRelative({0, -500, 0});  // Pulled down past the start.
    EXPECT_EQ(list->firstRow(), 0);
}

TEST_F(RecyclingList, AShortListParksTheCellsPastItsEnd) {
    const Ref<RowList> list = Fill(3);
    ASSERT_EQ(list->_cells.size(), 3u);
    list->MoveRelative({0, 100, 0});
    // One row up, cell 0 would be due to show row 3, which does not exist, so it is put out of the
    // way at -850.
    EXPECT_FLOAT_EQ(Y(list, 0), -(8 + 0.5f) * 100);  // The spare position, row 8.
    EXPECT_EQ(list->_monos[1]->shown, 1);
    EXPECT_EQ(list->_monos[2]->shown, 2);
    // Three rows of 100; the parked cell does not stretch the bounds.
    EXPECT_FLOAT_EQ(list->bounds().Size().y, 300);
    EXPECT_FLOAT_EQ(Fill(0)->bounds().Size().y, 0);
}

// The achievements' list hands each pool cell the achievement of the row it has moved to.
TEST_F(RecyclingList, TheAchievementsListShowsTheAchievementOfEachRow) {
    Node& node = Node::Instantiate(
        [](Node& root) {
            root.Add<Panel>().clipping = true;
            AchievementScrollView& list = root.Add<AchievementScrollView>();
            list.elseCount = 3;
            list.cellHeight = 100;
        },
        "achievements");
    const Ref<AchievementScrollView> list = node.Get<AchievementScrollView>();
    const int count = Achievements::NUMBER_OF_ACHIEVEMENTS;
    ASSERT_GT(count, 4);
    ASSERT_EQ(list->Init(count), 3);
    // Reversed, so a cell that showed its row number instead of the entry in the order would fail.
    for (int k = 0; k < count; ++k) list->_orders[static_cast<std::size_t>(k)] = count - 1 - k;
    for (int i = 0; i < 3; ++i) list->InitCell(node.AddChild("cell").Add<AchievementCell>(), i);
    list->ResetCell();
    Step();
    EXPECT_EQ(list->_monos[0]->index, count - 1);
    list->MoveRelative({0, 100, 0});
    // Cell 0 has moved from row 0 to row 3, and count - 1 - 3 is count - 4. Cell 1 still holds row
    // 1.
    EXPECT_EQ(list->_monos[0]->index, count - 4) << "row 3";
    EXPECT_EQ(list->_monos[1]->index, count - 2) << "row 1";
}

TEST(RecycleLayout, HeaderRowsHaveTheirOwnHeight) {
    // Two header rows of 60 come before rows of 100. Row 1 is centred at 60 + 30 = 90 and row 2 at
    // 120 + 50 = 170. An offset of 320 lies 200 past the headers, exactly where row 4 begins.
    const RecycleLayout layout{2, 60, 6, 100};
    EXPECT_FLOAT_EQ(layout.RowCentre(1).y, -90);
    EXPECT_FLOAT_EQ(layout.RowCentre(2).y, -170);
    EXPECT_EQ(layout.FirstRow(90), 1);
    EXPECT_EQ(layout.FirstRow(320), 4);
}

// Both values end in a half, yet one goes down and the other up; rounding halves always up would
// turn 10.5 into 11.
TEST(PixelSnap, HalvesGoToTheEvenPixel) {
    EXPECT_FLOAT_EQ(ScrollPanelPixelPerfect::Snapped(10.5f, 1), 10);
    EXPECT_FLOAT_EQ(ScrollPanelPixelPerfect::Snapped(11.5f, 1), 12);
}

TEST(Adapter, RemovingFromAnEmptyListDoesNothing) {
    ArrayAdapter<int> adapter({});
    adapter.RemoveItemAt(0);
    adapter.AddMany(std::vector<int>{1, 2, 3});
    // Removes the value 2, not the item at index 2: what remains is 1 and 3, so index 1 holds 3.
    adapter.RemoveItem(2);
    EXPECT_EQ(adapter.GetCount(), 2);
    EXPECT_EQ(adapter.GetItem(1), 3);
}

}  // namespace
}  // namespace game
