/*
 * Loads, saves and rolls the chest tables: the chests with their prize pools, the texts and icons
 * that present them, and the templates that say what a prize gives. The three tables share one
 * storage object and one path through the code: LoadOne fetches the text or falls back to
 * defaults, ReadTableOf walks the enumeration, and the row type's Parse reads a single row. Each
 * row is JSON text inside a JSON string, so ToJson returns a string and TableText stores it as
 * one. Rolling goes from Chest::Roll to one weighted draw per pool.
 */
#include "game/economy/chests_data.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/shared.h"
#include "game/economy/table_json.h"

namespace game {
namespace {

// Maps keyed by enumeration, so walking a table goes by enumerator value and not by file order.
struct ChestTables {
    std::map<ChestType, Chest> chests;
    std::map<ChestType, ChestTemplate> chestTemplates;
    std::map<PrizeEntryType, PrizeEntryTemplate> prizeEntryTemplates;
};

ChestTables& Tables() {
    return engine::Shared<ChestTables>();
}

// The shape of a stand-by chest: three slots, each drawing from a pool of ten default entries.
constexpr int kDefaultSlots = 3;
constexpr int kDefaultEntriesPerSlot = 10;

// Hands its argument back, so a check can sit inside a larger expression, as in the loops of
// Chest::Parse. The result refers to the argument and must not outlive it.
const Json& Object(const Json& value, std::string_view what) {
    if (!value.is_object()) table::Fail(what, "not an object");
    return value;
}

const Json& Array(const Json& value, std::string_view what) {
    if (!value.is_array()) table::Fail(what, "not an array");
    return value;
}

// Members are read into a default entry. The prize kind is stored as a number here, although the
// tables' top-level keys are names.
PrizeEntry ReadEntry(const Json& value) {
    using namespace table;
    Object(value, "prize entry");
    PrizeEntry entry;
    Optional(value, "itemType", entry.itemType, EnumByNumber<PrizeEntryType>);
    if (const Json* weight = Member(value, "weight")) entry.weight = float(Number(*weight, "weight"));
    Optional(value, "min", entry.min, Int32);
    Optional(value, "max", entry.max, Int32);
    return entry;
}

// The caller passes the member's name as what, so an error tells "one" from "two".
XY ReadXY(const Json& value, std::string_view what) {
    using namespace table;
    Object(value, what);
    XY xy;
    Optional(value, "icon", xy.icon, Text);
    Optional(value, "min", xy.min, Int32);
    Optional(value, "max", xy.max, Int32);
    return xy;
}

Json XYJson(const XY& xy) {
    return {{"icon", xy.icon}, {"min", xy.min}, {"max", xy.max}};
}

// Rows are filled in enumeration order; members named after no key are ignored.
template <class Key, class Row>
void ReadTableOf(std::string_view text, std::map<Key, Row>& rows) {
    // The text is parsed whole before any row is added, so malformed outer JSON leaves the map
    // unchanged.
    const Json root = table::Parse(text);
    if (!root.is_object()) table::Fail("top level", "not an object");
    for (const Key key : engine::EnumValues<Key>()) {
        const Json* member = table::Member(root, engine::EnumName(key));
        // A key already in the map keeps its row, so reading into a filled table adds only what is
        // absent. A key without a member simply gets no row, and its lookup returns null.
        if (!member || rows.contains(key)) continue;
        const std::string what(engine::EnumName(key));
        Row row;
        try {
            row.Parse(table::Text(*member, what));
        } catch (const TableFormatError& error) {
            // Adds the row's key to the message, because the parser of a row does not know which
            // row it is reading.
            table::Fail(what, error.what());
        }
        // Reached only after the whole row has parsed, so a failing row is never stored half read.
        rows.emplace(key, std::move(row));
    }
}

// Writes what ReadTableOf reads: value names as keys and each row as a string of JSON.
template <class Key, class Row>
std::string TableText(const std::map<Key, Row>& rows) {
    Json root = Json::object();
    for (const auto& [key, row] : rows) root[std::string(engine::EnumName(key))] = row.ToJson();
    return root.dump(1);
}

// The one load path for all three tables. They differ only in the functions passed in: defaults
// fills the map, read parses text into it, and save writes it out.
template <class Key, class Row, class Defaults, class Read>
void LoadOne(std::string_view path, std::map<Key, Row>& rows, std::string_view missing, Defaults defaults,
             Read read, bool (*save)()) {
    // Has to come first: ReadTableOf skips keys that are present, so without this a second load
    // would keep the old rows.
    rows.clear();
    const std::optional<std::string> text = LoadTable(path);
    if (!text) {
        // The shipped tables always exist; the defaults keep a broken install from crashing, and are
        // written out where an author can start from them.
        defaults();
        // Must follow defaults(), since save writes whatever the map holds at that moment.
        save();
        engine::Log::Error("{}", missing);
        return;
    }
    ReadTable(path, [&] { read(*text); });
}

void DefaultChests() {
    // Counts through the enumerators by number, which relies on them running from 0 without gaps
    // and on Game being the last real chest. None gets no row.
    for (int type = 0; type <= static_cast<int>(ChestType::Game); ++type) {
        Chest chest;
        chest.type = static_cast<ChestType>(type);
        chest.entryCount = kDefaultSlots;
        chest.PrizeEntryses.assign(kDefaultSlots,
                                   PrizeEntryPool{std::vector<PrizeEntry>(kDefaultEntriesPerSlot)});
        ChestsData::chests()[chest.type] = chest;
    }
}

void DefaultChestTemplates() {
    // Covers the same six kinds as DefaultChests, so each default chest has a template to go with
    // it.
    for (int type = 0; type <= static_cast<int>(ChestType::Game); ++type)
        ChestsData::chestTemplates()[static_cast<ChestType>(type)] = ChestTemplate{};
}

void DefaultPrizeTemplates() {
    // Stops at LEB, the last real prize, which gives ten rows; None is left out.
    for (int type = 0; type <= static_cast<int>(PrizeEntryType::LEB); ++type)
        ChestsData::prizeEntryTemplates()[static_cast<PrizeEntryType>(type)] = PrizeEntryTemplate{};
}

}  // namespace

// Picks an entry with a chance proportional to its weight; the weights need not add up to 1. For
// weights 1, 3 and 6 and an r of 0.35, the threshold is 3.5; the running total goes 1, then 4, so
// the second entry is returned. The pool must hold at least one entry, which Chest::Roll checks
// before calling.
const PrizeEntry& PrizeEntryPool::Roll(float r) const {
    float sum = 0;
    for (const PrizeEntry& entry : prizeEntries) sum += entry.weight;
    const float threshold = sum * r;
    float total = 0;
    for (const PrizeEntry& entry : prizeEntries) {
        // Adds the weights in the same order as the first loop, so the last total equals sum and,
        // with weights of 0 or more, an r from 0 to 1 finds its entry inside the loop.
        total += entry.weight;
        if (threshold <= total) return entry;
    }
    return prizeEntries.front();
}

const PrizeEntry& PrizeEntryPool::Roll() const {
    return Roll(engine::Random::Value());
}

// Reads into the existing object and returns it, so the caller decides which values stand before
// the text is applied.
Chest& Chest::Parse(std::string_view json) {
    using namespace table;
    const Json object = table::Parse(json);
    Object(object, "chest");
    Optional(object, "type", type, EnumByNumber<ChestType>);
    Optional(object, "unlockType", unlockType, EnumByNumber<UnlockType>);
    Optional(object, "price", price, Int32);
    Optional(object, "entryCount", entryCount, Int32);
    if (const Json* pools = Member(object, "PrizeEntryses")) {
        // Happens only when the member is present: a list in the text replaces the old pools
        // instead of adding to them.
        PrizeEntryses.clear();
        for (const Json& pool : Array(*pools, "PrizeEntryses")) {
            PrizeEntryPool read;
            // A pool without this member stays empty but is still appended, so the pools after it
            // keep their slot numbers.
            if (const Json* entries = Member(Object(pool, "pool"), "prizeEntries"))
                for (const Json& entry : Array(*entries, "prizeEntries"))
                    read.prizeEntries.push_back(ReadEntry(entry));
            PrizeEntryses.push_back(std::move(read));
        }
    }
    return *this;
}

// Enumerations are written as numbers, matching EnumByNumber in Parse; renumbering an enumerator
// would change the meaning of stored rows.
std::string Chest::ToJson() const {
    Json pools = Json::array();
    for (const PrizeEntryPool& pool : PrizeEntryses) {
        Json entries = Json::array();
        for (const PrizeEntry& e : pool.prizeEntries)
            entries.push_back(
                {{"itemType", int(e.itemType)}, {"weight", e.weight}, {"min", e.min}, {"max", e.max}});
        pools.push_back({{"prizeEntries", entries}});
    }
    return Json{{"type", int(type)},
                {"unlockType", int(unlockType)},
                {"price", price},
                {"entryCount", entryCount},
                {"PrizeEntryses", pools}}
        .dump();
}

// Draws one prize per slot and fixes its amount. The caller owns the counter; the overload without
// arguments supplies the profile's.
std::vector<PrizeEntry> Chest::Roll(std::int32_t& gameChestsOpened) const {
    std::vector<PrizeEntry> result;
    // The smaller of entryCount and the number of pools decides: an entryCount of 3 with two pools
    // gives at most two prizes.
    for (int slot = 0; slot < entryCount && slot < static_cast<int>(PrizeEntryses.size()); ++slot) {
        const PrizeEntryPool& pool = PrizeEntryses[static_cast<std::size_t>(slot)];
        // An empty pool yields no prize, so the result can be shorter than the slot count and its
        // positions need not match the slots.
        if (pool.prizeEntries.empty()) continue;
        // A copy, because the next lines overwrite min and max; the pool must keep its range for
        // later rolls.
        PrizeEntry entry = pool.Roll();
        const int amount = entry.min == entry.max ? entry.min : engine::Random::Range(entry.min, entry.max);
        // The result carries its amount in both bounds: a 5 to 10 entry that comes out at 7 is
        // returned with min 7 and max 7.
        entry.min = entry.max = amount;
        result.push_back(entry);
    }
    // The first Game chest that yields a prize always leads with a single SEB in place of whatever
    // was drawn first. The counter then leaves 0, so this happens once per counter; other chest
    // kinds neither read nor raise it.
    if (type == ChestType::Game && gameChestsOpened == 0 && !result.empty()) {
        ++gameChestsOpened;
        result[0] = PrizeEntry{PrizeEntryType::SEB, 1, 1, 1};
    }
    return result;
}

ChestTemplate& ChestTemplate::Parse(std::string_view json) {
    using namespace table;
    const Json object = table::Parse(json);
    Object(object, "chest template");
    Optional(object, "description", description, EnumByNumber<LanguageKey>);
    if (const Json* value = Member(object, "one")) one = ReadXY(*value, "one");
    if (const Json* value = Member(object, "two")) two = ReadXY(*value, "two");
    if (const Json* value = Member(object, "features")) {
        // As with the pools of a chest, a list in the text replaces the earlier one, and an absent
        // member leaves it alone.
        features.clear();
        for (const Json& feature : Array(*value, "features"))
            features.push_back(EnumByNumber<PrizeEntryType>(feature, "features"));
    }
    return *this;
}

std::string ChestTemplate::ToJson() const {
    Json list = Json::array();
    // Numbers again, in list order, so that Parse restores the same sequence.
    for (const PrizeEntryType feature : features) list.push_back(int(feature));
    return Json{
        {"description", int(description)}, {"one", XYJson(one)}, {"two", XYJson(two)}, {"features", list}}
        .dump();
}

// The three flags read here steer PayoutReward: isSymbol goes with characterType, isProp with
// propType and isExp with ExpPoint, the points for each unit of the amount.
PrizeEntryTemplate& PrizeEntryTemplate::Parse(std::string_view json) {
    using namespace table;
    const Json object = table::Parse(json);
    Object(object, "prize template");
    Optional(object, "description", description, EnumByNumber<LanguageKey>);
    Optional(object, "bg_small", bg_small, Text);
    Optional(object, "bg_large", bg_large, Text);
    Optional(object, "icon", icon, Text);
    Optional(object, "isSymbol", isSymbol, Bool);
    Optional(object, "characterType", characterType, EnumByNumber<Characters::CharacterType>);
    Optional(object, "isProp", isProp, Bool);
    Optional(object, "propType", propType, EnumByNumber<PropType>);
    Optional(object, "isExp", isExp, Bool);
    Optional(object, "ExpPoint", ExpPoint, Int32);
    return *this;
}

std::string PrizeEntryTemplate::ToJson() const {
    return Json{{"description", int(description)},
                {"bg_small", bg_small},
                {"bg_large", bg_large},
                {"icon", icon},
                {"isSymbol", isSymbol},
                {"characterType", int(characterType)},
                {"isProp", isProp},
                {"propType", int(propType)},
                {"isExp", isExp},
                {"ExpPoint", ExpPoint}}
        .dump();
}

namespace ChestsData {

std::map<ChestType, Chest>& chests() {
    return Tables().chests;
}
std::map<ChestType, ChestTemplate>& chestTemplates() {
    return Tables().chestTemplates;
}
std::map<PrizeEntryType, PrizeEntryTemplate>& prizeEntryTemplates() {
    return Tables().prizeEntryTemplates;
}

// The tables are loaded independently, so when one is absent only that one gets defaults, and the
// others still come from their own text.
void LoadFile() {
    LoadOne(chestPath, chests(), "The chest file is not exist at /chest.", DefaultChests, LoadChestsFromText,
            SaveChestFile);
    LoadOne(chestTemplatePath, chestTemplates(), "The chestTemplate file is not exist at /chestTemplate.",
            DefaultChestTemplates, LoadChestTemplatesFromText, SaveChestTemplateFile);
    LoadOne(prizeEntryTemplatePath, prizeEntryTemplates(),
            "The chest file is not exist at /prizeEntryTemplate.", DefaultPrizeTemplates,
            LoadPrizeEntryTemplatesFromText, SavePrizeEntryTemplateFile);
}

std::string ChestsText() {
    return TableText(chests());
}
std::string ChestTemplatesText() {
    return TableText(chestTemplates());
}
std::string PrizeEntryTemplatesText() {
    return TableText(prizeEntryTemplates());
}
bool SaveChestFile() {
    return SaveTable(chestPath, ChestsText());
}
bool SaveChestTemplateFile() {
    return SaveTable(chestTemplatePath, ChestTemplatesText());
}
bool SavePrizeEntryTemplateFile() {
    return SaveTable(prizeEntryTemplatePath, PrizeEntryTemplatesText());
}

// Adds to the chests already present without replacing them; clear the map first for a full
// reload, as LoadOne does.
void LoadChestsFromText(std::string_view text) {
    ReadTableOf(text, chests());
}
void LoadChestTemplatesFromText(std::string_view text) {
    ReadTableOf(text, chestTemplates());
}
void LoadPrizeEntryTemplatesFromText(std::string_view text) {
    ReadTableOf(text, prizeEntryTemplates());
}

template <class Key, class Row>
const Row* FindIn(const std::map<Key, Row>& rows, Key key) {
    // Uses find rather than operator[], which would insert an empty row for an unknown key. The
    // pointer refers to the row in the map and lasts until that row is removed, as a reload does.
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

const Chest* GetChest(ChestType type) {
    return FindIn(chests(), type);
}
const ChestTemplate* GetChestTemplate(ChestType type) {
    return FindIn(chestTemplates(), type);
}
const PrizeEntryTemplate* GetPrizeEntryTemplate(PrizeEntryType type) {
    return FindIn(prizeEntryTemplates(), type);
}

}  // namespace ChestsData
}  // namespace game
