// Keeps every collider that takes part in contacts, finds the ones near a place through a grid of
// cells over x and z, one layer of them for each band of height, and once a frame works out which
// trigger overlaps began and ended. The work follows what moved and what overlaps: colliders that
// stand still far away cost nothing, and so do those stacked far above or below over the same ground.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/physics/collider.h"

namespace engine {

// The work of one contact step.
struct ContactStats {
    int moved = 0;       // Colliders whose pose changed since the step before.
    int looked = 0;      // Colliders near a place whose bounds met it.
    int compared = 0;    // Bounds in the cells compared with a place, those that met it included.
    int shapeTests = 0;  // Exact overlap tests made.
    int overlaps = 0;    // Overlaps going on after the step.
};

class ContactWorld : public Tracked {
public:
    static constexpr float kCellSize = 32;
    // Cells are as tall as this, the ground's (y 0) in the middle of its band: the run keeps to one
    // band, and the pieces waiting to be laid, parked a few hundred units apart below it, each to
    // one or two of their own.
    static constexpr float kBandHeight = 256;
    // A collider covering more cells than this is kept aside, in a list for each band of height it
    // reaches, and looked at by every query in those bands; one reaching more bands than
    // kMostLargeBands, by every query.
    static constexpr int kMostCells = 64;
    static constexpr int kMostLargeBands = 4;
    // A collider that moves further than this in one frame was put somewhere, not swept there.
    static constexpr float kTeleportDistance = 100;
    // Up to this many overlaps beginning or ending in one step go in or out one by one; more are
    // merged in or swept out in one pass.
    static constexpr std::size_t kFewOverlaps = 16;

    static ContactWorld& Instance();
    ContactWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Moved(Collider& collider);
    // The next step takes the collider from where it is, as if it had always been there.
    void Teleported(Collider& collider);

    bool LayersMeet(int a, int b) const { return (ignored_[static_cast<std::size_t>(a)] >> b & 1u) == 0; }
    void SetLayersMeet(int a, int b, bool meet);

    // Calls `visit` once with every collider taking part whose bounds may meet `area`, in the order
    // the colliders joined. `visit` may not ask for more.
    template <class Visit>
    void ForEachNear(const Bounds& area, Visit&& visit) {
        Gather(area);
        for (Collider* collider : gathered_) visit(*collider);
    }

    void Step();
    std::uint64_t Steps() const { return steps_; }
    const ContactStats& Stats() const { return stats_; }
    // Around everything that has taken part, which is as far as an endless ray need look.
    const Bounds& Extent() {
        Refresh();
        return extent_;
    }

private:
    // A collider in a cell, with its bounds when it was put there: a query tests these where they
    // lie, side by side, and reaches into the colliders themselves only for the few that meet it.
    struct Held {
        Bounds bounds;
        Collider* collider;
    };
    using Cells = std::unordered_map<std::uint64_t, std::vector<Held>>;
    // The first and last cell a box lies in, x, band and z of each, and how many that makes.
    struct Span {
        int first[3], last[3];
        double count;
    };
    static Span SpanOf(const Bounds& area);

    // Cells made at the start, and the colliders each has room for before it grows.
    static constexpr std::size_t kSpareCells = 4096;
    static constexpr std::size_t kCellRoom = 8;

    struct Overlap {
        std::uint64_t first, second;  // Ids, the lower first.
        Collider* a;
        Collider* b;
        friend bool operator<(const Overlap& x, const Overlap& y) {
            return x.first != y.first ? x.first < y.first : x.second < y.second;
        }
        friend bool operator==(const Overlap& x, const Overlap& y) {
            return x.first == y.first && x.second == y.second;
        }
        // The order of the second index: by the higher id first.
        static bool BySecond(const Overlap& x, const Overlap& y) {
            return x.second != y.second ? x.second < y.second : x.first < y.first;
        }
    };

    struct Contact {
        bool begins;
        Ref<Collider> a, b;
    };

    void Refresh();  // Puts every collider that moved into its cells.
    // The parts of a step, in order: the overlaps of colliders gone or stepped out are dropped, those
    // begun are found into `scratch_` and those ended into `ended_`, each sorted, and once both are
    // counted the contacts are told.
    void DropLeavers();
    void FindBeginnings();
    void FindEndings();
    void TellContacts();
    void Bin(Collider& collider);
    void Unbin(Collider& collider);
    Cells::iterator NewCell(std::uint64_t key);
    void Gather(const Bounds& area);
    bool MayMeet(const Collider& a, const Collider& b) const;
    // Swept: whether they touched anywhere on the way since the last step; else whether they do now.
    bool Touch(Collider& a, Collider& b, bool swept);
    Bounds Swept(const Collider& collider) const;
    Vec3 Motion(const Collider& collider) const;
    static void Tell(Collider& listener, Collider& other, bool begins);
    // The overlaps `collider` has a part in, into `involved_`, found through the two indexes.
    void Involving(const Collider& collider);
    void Insert(const Overlap& overlap);
    // Puts in overlaps sorted by the first index; leaves `sorted` in the order of the second.
    void InsertAll(std::vector<Overlap>& sorted);
    void Erase(const Overlap& overlap);
    // Takes out overlaps sorted by the first index; leaves `sorted` in the order of the second.
    void EraseAll(std::vector<Overlap>& sorted);

    // Far cells may share a key, which costs a query a few more bounds to compare and nothing else.
    static std::uint64_t CellKey(int x, int band, int z) {
        return (std::uint64_t{static_cast<std::uint32_t>(x)} & 0xFFFFFF) << 40 |
               std::uint64_t{static_cast<std::uint16_t>(band)} << 24 |
               (std::uint64_t{static_cast<std::uint32_t>(z)} & 0xFFFFFF);
    }

    std::uint64_t lastId_ = 0;
    Cells cells_;
    // Cells emptied, kept with their room for the next cell to be filled: the runner enters new cells
    // all the time.
    std::vector<Cells::node_type> spareCells_;
    std::unordered_map<int, std::vector<Held>> largeBands_;
    std::vector<Held> large_;          // Those reaching too many bands.
    std::vector<Collider*> unbinned_;  // Moved since they were last put in their cells.
    std::vector<Collider*> moved_;     // Moved since the last step.
    std::vector<Collider*> sweeping_;  // Of those, the ones that swept some way, by id.
    std::vector<Collider*> gathered_;
    std::vector<Overlap> overlaps_;  // Sorted.
    std::vector<Overlap> bySecond_;  // The same, sorted by Overlap::BySecond.
    std::vector<Overlap> involved_, ended_;
    std::vector<Collider*> steppers_;     // Those that can step out without leaving the world.
    std::vector<std::uint64_t> removed_;  // Ids of those gone since the last step.
    std::vector<Overlap> scratch_;
    std::vector<Contact> contacts_, spareContacts_;
    std::uint64_t gatherMark_ = 0;
    std::uint64_t steps_ = 0;
    Bounds extent_{Vec3(INFINITY), Vec3(-INFINITY)};  // Around everything ever put in a cell.
    std::array<std::uint32_t, 32> ignored_{};
    ContactStats counting_;  // Of the step under way.
    ContactStats stats_;     // Of the last step.
};

}  // namespace engine
