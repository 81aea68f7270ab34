#include "engine/physics/contact_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>

#include "engine/scene/app.h"
#include "engine/scene/guard.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// A query over more cells than this looks at every occupied cell instead.
constexpr double kMostQueryCells = 4096;

int CellOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / ContactWorld::kCellSize));
}

// Held within what an int takes; bands so far out share a cell's key anyway.
int BandOf(float height) {
    return static_cast<int>(std::clamp(std::floor(height / ContactWorld::kBandHeight + 0.5f), -1e6f, 1e6f));
}

template <class T>
void EraseOne(std::vector<T>& list, const T& item) {
    const auto found = std::ranges::find(list, item);
    if (found != list.end()) list.erase(found);
}

}  // namespace

ContactWorld& ContactWorld::Instance() {
    return Shared<ContactWorld>();
}

ContactWorld::ContactWorld() {
    App::Current().On(Phase::Contacts).Subscribe(this, &ContactWorld::Step);
    // The cells a city's pieces come to cover, made before the run instead of during it: every
    // piece laid for the first time brings colliders onto ground no cell has held yet.
    cells_.reserve(kSpareCells);
    Cells made;
    made.reserve(kSpareCells);
    for (std::uint64_t key = 0; key < kSpareCells; ++key)
        made.try_emplace(key).first->second.reserve(kCellRoom);
    spareCells_.reserve(kSpareCells);
    while (!made.empty()) spareCells_.push_back(made.extract(made.begin()));
}

void ContactWorld::Add(Collider& collider) {
    if (collider.world_) return;
    if (collider.id_ == 0) collider.id_ = ++lastId_;
    collider.world_ = this;
    collider.shapeStale_ = true;
    collider.sweeps_ = false;
    if (collider.CanStepOut()) steppers_.push_back(&collider);
    Moved(collider);
}

void ContactWorld::Remove(Collider& collider) {
    if (!collider.world_) return;
    Unbin(collider);
    if (std::exchange(collider.unbinned_, false)) EraseOne(unbinned_, &collider);
    if (std::exchange(collider.moved_, false)) EraseOne(moved_, &collider);
    // Its overlaps go at the next step, all of a frame's at once; until then nothing reads them.
    removed_.push_back(collider.id_);
    if (collider.CanStepOut()) EraseOne(steppers_, &collider);
    collider.world_ = nullptr;
}

void ContactWorld::Moved(Collider& collider) {
    collider.shapeStale_ = true;
    if (!std::exchange(collider.unbinned_, true)) unbinned_.push_back(&collider);
    if (!std::exchange(collider.moved_, true)) moved_.push_back(&collider);
}

void ContactWorld::Teleported(Collider& collider) {
    collider.sweeps_ = false;
}

void ContactWorld::SetLayersMeet(int a, int b, bool meet) {
    const auto bit = [meet](std::uint32_t& mask, int layer) {
        mask = meet ? mask & ~(1u << layer) : mask | 1u << layer;
    };
    bit(ignored_.at(static_cast<std::size_t>(a)), b);
    bit(ignored_.at(static_cast<std::size_t>(b)), a);
}

void ContactWorld::Refresh() {
    for (Collider* collider : unbinned_) {
        collider->unbinned_ = false;
        Unbin(*collider);
        Bin(*collider);
    }
    unbinned_.clear();
}

// The count is taken before any cell is, so that a box too wide, or not a box at all (a NaN),
// is found before its cells are.
ContactWorld::Span ContactWorld::SpanOf(const Bounds& area) {
    const auto cells = [](float from, float to, float size, float offset) {
        return std::floor(double{to} / size + offset) - std::floor(double{from} / size + offset) + 1;
    };
    Span span{};
    span.count = cells(area.min.x, area.max.x, kCellSize, 0) *
                 cells(area.min.y, area.max.y, kBandHeight, 0.5) *
                 cells(area.min.z, area.max.z, kCellSize, 0);
    if (!(span.count <= kMostQueryCells)) return span;
    span.first[0] = CellOf(area.min.x);
    span.first[1] = BandOf(area.min.y);
    span.first[2] = CellOf(area.min.z);
    span.last[0] = CellOf(area.max.x);
    span.last[1] = BandOf(area.max.y);
    span.last[2] = CellOf(area.max.z);
    return span;
}

void ContactWorld::Bin(Collider& collider) {
    const Bounds area = collider.bounds();
    extent_.Encapsulate(area.min);
    extent_.Encapsulate(area.max);
    collider.binned_ = true;
    const Span span = SpanOf(area);
    if (!(span.count <= kMostCells)) {
        collider.large_ = true;
        const double bands = std::floor(double{area.max.y} / kBandHeight + 0.5) -
                             std::floor(double{area.min.y} / kBandHeight + 0.5) + 1;
        if (!(bands <= kMostLargeBands)) {
            collider.cells_[1] = 0;
            collider.cells_[4] = -1;
            large_.push_back({area, &collider});
            return;
        }
        collider.cells_[1] = BandOf(area.min.y);
        collider.cells_[4] = BandOf(area.max.y);
        for (int band = collider.cells_[1]; band <= collider.cells_[4]; ++band)
            largeBands_[band].push_back({area, &collider});
        return;
    }
    collider.large_ = false;
    for (int axis = 0; axis < 3; ++axis) {
        collider.cells_[axis] = span.first[axis];
        collider.cells_[3 + axis] = span.last[axis];
    }
    for (int x = span.first[0]; x <= span.last[0]; ++x) {
        for (int band = span.first[1]; band <= span.last[1]; ++band) {
            for (int z = span.first[2]; z <= span.last[2]; ++z) {
                const std::uint64_t key = CellKey(x, band, z);
                auto cell = cells_.find(key);
                if (cell == cells_.end()) cell = NewCell(key);
                std::vector<Held>& held = cell->second;
                // Room for a few more at once, so that a runner or a coin passing through a cell of
                // one or two colliders does not grow it step by step.
                if (held.size() == held.capacity()) held.reserve(std::max(held.size() * 2, kCellRoom));
                held.push_back({area, &collider});
            }
        }
    }
}

void ContactWorld::Unbin(Collider& collider) {
    if (!std::exchange(collider.binned_, false)) return;
    if (collider.large_) {
        const auto erase = [&collider](std::vector<Held>& held) {
            const auto found = std::ranges::find(held, &collider, &Held::collider);
            if (found != held.end()) held.erase(found);
        };
        if (collider.cells_[1] > collider.cells_[4]) erase(large_);
        for (int band = collider.cells_[1]; band <= collider.cells_[4]; ++band) erase(largeBands_[band]);
        return;
    }
    for (int x = collider.cells_[0]; x <= collider.cells_[3]; ++x) {
        for (int band = collider.cells_[1]; band <= collider.cells_[4]; ++band) {
            for (int z = collider.cells_[2]; z <= collider.cells_[5]; ++z) {
                const auto cell = cells_.find(CellKey(x, band, z));
                std::vector<Held>& held = cell->second;
                const auto found = std::ranges::find(held, &collider, &Held::collider);
                if (found != held.end()) held.erase(found);
                if (held.empty()) spareCells_.push_back(cells_.extract(cell));
            }
        }
    }
}

ContactWorld::Cells::iterator ContactWorld::NewCell(std::uint64_t key) {
    if (spareCells_.empty()) return cells_.try_emplace(key).first;
    Cells::node_type cell = std::move(spareCells_.back());
    spareCells_.pop_back();
    cell.key() = key;
    return cells_.insert(std::move(cell)).position;
}

void ContactWorld::Gather(const Bounds& area) {
    Refresh();
    ++gatherMark_;
    gathered_.clear();
    // Once each, whatever number of cells it lies in; its bounds are known to meet the area.
    const auto take = [&](Collider* collider) {
        if (collider->mark_ == gatherMark_) return;
        collider->mark_ = gatherMark_;
        ++counting_.looked;
        if (collider->TakesPart()) gathered_.push_back(collider);
    };
    const auto takeHeld = [&](const std::vector<Held>& cell) {
        counting_.compared += static_cast<int>(cell.size());
        for (const Held& held : cell) {
            if (held.bounds.Intersects(area)) take(held.collider);
        }
    };
    // A large collider's bounds are those it was put in with, as a cell's are: every query
    // refreshes what moved first.
    const Span span = SpanOf(area);
    if (span.count <= kMostQueryCells) {
        for (int band = span.first[1]; band <= span.last[1]; ++band) {
            for (int x = span.first[0]; x <= span.last[0]; ++x) {
                for (int z = span.first[2]; z <= span.last[2]; ++z) {
                    const auto cell = cells_.find(CellKey(x, band, z));
                    if (cell == cells_.end()) continue;
                    takeHeld(cell->second);
                }
            }
            const auto large = largeBands_.find(band);
            if (large != largeBands_.end()) takeHeld(large->second);
        }
    } else if (area.min.x <= area.max.x && area.min.y <= area.max.y && area.min.z <= area.max.z) {
        for (const auto& [key, cell] : cells_) takeHeld(cell);
        for (const auto& [band, large] : largeBands_) takeHeld(large);
    }
    takeHeld(large_);
    std::ranges::sort(gathered_, {}, [](const Collider* collider) { return collider->id_; });
}

bool ContactWorld::MayMeet(const Collider& a, const Collider& b) const {
    if (&a == &b || !(a.isTrigger || b.isTrigger) || !a.TakesPart() || !b.TakesPart()) return false;
    if (!LayersMeet(a.layer(), b.layer())) return false;
    // One body does not touch itself.
    return !a.node().IsWithin(b.node()) && !b.node().IsWithin(a.node());
}

void ContactWorld::Involving(const Collider& collider) {
    involved_.clear();
    const std::uint64_t id = collider.id_;
    const auto first =
        std::lower_bound(overlaps_.begin(), overlaps_.end(), id,
                         [](const Overlap& overlap, std::uint64_t key) { return overlap.first < key; });
    for (auto at = first; at != overlaps_.end() && at->first == id; ++at) involved_.push_back(*at);
    const auto second =
        std::lower_bound(bySecond_.begin(), bySecond_.end(), id,
                         [](const Overlap& overlap, std::uint64_t key) { return overlap.second < key; });
    for (auto at = second; at != bySecond_.end() && at->second == id; ++at) involved_.push_back(*at);
}

// Few begin or end in a frame: each goes in or out at its place in both indexes.
void ContactWorld::Insert(const Overlap& overlap) {
    overlaps_.insert(std::upper_bound(overlaps_.begin(), overlaps_.end(), overlap), overlap);
    bySecond_.insert(std::upper_bound(bySecond_.begin(), bySecond_.end(), overlap, Overlap::BySecond),
                     overlap);
}

// A scene coming in starts thousands at once, each trigger on its piece's floor: those go in with
// one merge, where inserting each at its place would move the whole list every time.
void ContactWorld::InsertAll(std::vector<Overlap>& sorted) {
    if (sorted.size() <= kFewOverlaps) {
        for (const Overlap& overlap : sorted) Insert(overlap);
        return;
    }
    const auto middle = static_cast<std::ptrdiff_t>(overlaps_.size());
    overlaps_.insert(overlaps_.end(), sorted.begin(), sorted.end());
    std::inplace_merge(overlaps_.begin(), overlaps_.begin() + middle, overlaps_.end());
    std::sort(sorted.begin(), sorted.end(), Overlap::BySecond);
    bySecond_.insert(bySecond_.end(), sorted.begin(), sorted.end());
    std::inplace_merge(bySecond_.begin(), bySecond_.begin() + middle, bySecond_.end(), Overlap::BySecond);
}

void ContactWorld::Erase(const Overlap& overlap) {
    const auto at = std::lower_bound(overlaps_.begin(), overlaps_.end(), overlap);
    if (at != overlaps_.end() && *at == overlap) overlaps_.erase(at);
    const auto second = std::lower_bound(bySecond_.begin(), bySecond_.end(), overlap, Overlap::BySecond);
    if (second != bySecond_.end() && *second == overlap) bySecond_.erase(second);
}

// A piece laid leaves the triggers of every piece still waiting where it was built, hundreds of
// overlaps ending at once: those go out in one pass, where erasing each would move the whole list
// every time.
void ContactWorld::EraseAll(std::vector<Overlap>& sorted) {
    if (sorted.size() <= kFewOverlaps) {
        for (const Overlap& overlap : sorted) Erase(overlap);
        return;
    }
    const auto sweep = [](std::vector<Overlap>& list, const std::vector<Overlap>& gone, auto less) {
        auto next = gone.begin();
        std::erase_if(list, [&](const Overlap& overlap) {
            while (next != gone.end() && less(*next, overlap)) ++next;
            return next != gone.end() && *next == overlap;
        });
    };
    sweep(overlaps_, sorted, std::less<Overlap>{});
    std::sort(sorted.begin(), sorted.end(), Overlap::BySecond);
    sweep(bySecond_, sorted, Overlap::BySecond);
}

Vec3 ContactWorld::Motion(const Collider& collider) const {
    if (!collider.moved_ || !collider.sweeps_) return {};
    const Vec3 motion = collider.WorldShape().Anchor() - collider.sweepFrom_;
    return glm::length(motion) > kTeleportDistance ? Vec3{} : motion;
}

Bounds ContactWorld::Swept(const Collider& collider) const {
    Bounds area = collider.bounds();
    const Vec3 motion = Motion(collider);
    area.Encapsulate(area.min - motion);
    area.Encapsulate(area.max - motion);
    return area;
}

bool ContactWorld::Touch(Collider& a, Collider& b, bool swept) {
    if (!swept) {
        if (!a.bounds().Intersects(b.bounds())) return false;
        ++counting_.shapeTests;
        return Overlaps(a.WorldShape(), b.WorldShape());
    }
    if (!Swept(a).Intersects(Swept(b))) return false;
    ++counting_.shapeTests;
    return OverlapsAlong(a.WorldShape(), Motion(a) - Motion(b), b.WorldShape());
}

void ContactWorld::Step() {
    ++steps_;
    Refresh();
    counting_ = {};
    counting_.moved = static_cast<int>(moved_.size());
    std::ranges::sort(moved_, {}, [](const Collider* collider) { return collider->id_; });

    DropLeavers();
    FindBeginnings();
    FindEndings();
    contacts_.clear();
    for (const Overlap& overlap : ended_) contacts_.push_back({false, *overlap.a, *overlap.b});
    EraseAll(ended_);
    for (const Overlap& overlap : scratch_) contacts_.push_back({true, *overlap.a, *overlap.b});
    InsertAll(scratch_);
    counting_.overlaps = static_cast<int>(overlaps_.size());
    stats_ = counting_;

    for (Collider* mover : moved_) {
        mover->lastMotion_ = Motion(*mover);
        mover->motionStep_ = steps_;
        mover->moved_ = false;
        mover->sweepFrom_ = mover->WorldShape().Anchor();
        mover->sweeps_ = true;
    }
    moved_.clear();
    TellContacts();
}

void ContactWorld::DropLeavers() {
    // A collider that has gone drops its overlaps without a word, by its id, since it may be no
    // more; so does one that has stepped out.
    if (!removed_.empty()) {
        std::ranges::sort(removed_);
        const auto gone = [this](const Overlap& overlap) {
            return std::ranges::binary_search(removed_, overlap.first) ||
                   std::ranges::binary_search(removed_, overlap.second);
        };
        std::erase_if(overlaps_, gone);
        std::erase_if(bySecond_, gone);
        removed_.clear();
    }
    for (Collider* stepper : steppers_) {
        if (stepper->TakesPart()) continue;
        Involving(*stepper);
        for (const Overlap& overlap : involved_) Erase(overlap);
    }
}

void ContactWorld::FindBeginnings() {
    // New ones can only begin where something moved; those it already had are left to FindEndings.
    scratch_.clear();
    const auto consider = [&](Collider& mover, Collider& other) {
        if (other.moved_ && other.id_ < mover.id_) return;  // Seen from the other side.
        if (!MayMeet(mover, other)) return;
        const Overlap overlap = mover.id_ < other.id_ ? Overlap{mover.id_, other.id_, &mover, &other}
                                                      : Overlap{other.id_, mover.id_, &other, &mover};
        if (std::binary_search(overlaps_.begin(), overlaps_.end(), overlap)) return;
        if (Touch(mover, other, true)) scratch_.push_back(overlap);
    };
    // Two movers may have crossed where neither stands now, but only if one of them swept: one
    // that was put where it is, or came in, meets only what its place meets. A scene coming in
    // brings a thousand colliders in one frame, none of them sweeping.
    sweeping_.clear();
    for (Collider* mover : moved_) {
        if (mover->TakesPart() && Motion(*mover) != Vec3{}) sweeping_.push_back(mover);
    }
    for (Collider* mover : moved_) {
        if (!mover->TakesPart()) continue;
        Gather(Swept(*mover));
        for (Collider* other : gathered_) consider(*mover, *other);
        // One that stands still and was not gathered lies outside this one's sweep.
        for (Collider* other : sweeping_) {
            if (other->id_ <= mover->id_) continue;
            if (!std::ranges::binary_search(gathered_, other->id_, {},
                                            [](const Collider* c) { return c->id_; }))
                consider(*mover, *other);
        }
    }
    std::sort(scratch_.begin(), scratch_.end());
    scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());
}

void ContactWorld::FindEndings() {
    // Overlaps that were going on: do they still? One that a sweep found ends when they no longer
    // touch, even if they touched on the way. Most are between things that stand still, a trigger
    // on a floor, say: two colliders that have not moved since they last touched still touch, so
    // only the overlaps of what moved are looked at.
    ended_.clear();
    for (Collider* mover : moved_) {
        Involving(*mover);
        for (const Overlap& overlap : involved_) {
            // One between two movers is looked at from the lower one.
            if (overlap.a != mover && overlap.a->moved_) continue;
            if (!(MayMeet(*overlap.a, *overlap.b) && Touch(*overlap.a, *overlap.b, false)))
                ended_.push_back(overlap);
        }
    }
    std::sort(ended_.begin(), ended_.end());
}

void ContactWorld::TellContacts() {
    // Listeners may switch colliders off, move them or destroy them: each contact is told only
    // while both of its colliders still take part.
    // Told from a list of their own, since a listener may step the world again; the two lists trade
    // places so that neither loses its room.
    std::vector<Contact> contacts = std::exchange(contacts_, std::move(spareContacts_));
    contacts_.clear();
    const auto bothActive = [](const Contact& contact) {
        return contact.a && contact.b && contact.a->Active() && contact.b->Active();
    };
    for (const Contact& contact : contacts) {
        if (!bothActive(contact)) continue;
        Tell(*contact.a, *contact.b, contact.begins);
        if (!bothActive(contact)) continue;
        Tell(*contact.b, *contact.a, contact.begins);
    }
    contacts.clear();
    spareContacts_ = std::move(contacts);
}

void ContactWorld::Tell(Collider& listener, Collider& other, bool begins) {
    Node& node = listener.node();
    // Mostly one or two listeners: kept on the stack.
    constexpr int kMostListeners = 8;
    std::array<Ref<Component>, kMostListeners> kept;
    std::vector<Ref<Component>> more;
    int count = 0;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!dynamic_cast<TriggerListener*>(&component)) continue;
        if (count < kMostListeners) {
            kept[static_cast<std::size_t>(count++)] = Ref<Component>(component);
        } else {
            more.emplace_back(component);
        }
    }
    const Ref<Collider> self = listener, them = other;
    const auto tell = [&](const Ref<Component>& component) {
        if (!component || !self || !them || !self->Active() || !them->Active()) return false;
        auto* hears = dynamic_cast<TriggerListener*>(component.Get());
        Guarded(*component, [&] { begins ? hears->OnTriggerEnter(*them) : hears->OnTriggerExit(*them); });
        return true;
    };
    for (int i = 0; i < count; ++i) {
        if (!tell(kept[static_cast<std::size_t>(i)])) return;
    }
    for (const Ref<Component>& component : more) {
        if (!tell(component)) return;
    }
}

}  // namespace engine
