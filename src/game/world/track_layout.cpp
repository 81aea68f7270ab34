/*
 * Reads the text form of a track piece line by line into a TrackLayout: header values,
 * checkpoints, and a tree of objects and groups. Each line is split into words and sent on by its
 * first word, and one that is no keyword starts an object. Groups still open sit on a stack, so
 * objects land in the newest option of the innermost group, and a closed group becomes an object
 * of whatever encloses it. The first mistake ends the parse with a LayoutError naming file and
 * line. Objects keep their keys as text as well, which the LayoutObject getters convert only when
 * asked.
 */
#include "game/world/track_layout.h"

#include <array>
#include <charconv>
#include <optional>
#include <set>

namespace game {

namespace {

constexpr float kLaneX = 20;  // World x of the outer lanes' centres.

// Used in both directions: Header looks a kind up by name, TrackPieceTypeName looks a name up by
// kind. The count is part of the type, so a new entry needs it raised too.
constexpr std::array<std::pair<TrackPieceType, std::string_view>, 9> kKindNames{{
    {TrackPieceType::Normal, "Normal"},
    {TrackPieceType::Tutorial, "Tutorial"},
    {TrackPieceType::Jetpack, "Jetpack"},
    {TrackPieceType::Jetpacklanding, "Jetpacklanding"},
    {TrackPieceType::SubsceneTransition, "SubsceneTransition"},
    {TrackPieceType::CityTransition, "CityTransition"},
    {TrackPieceType::Transition, "Transition"},
    {TrackPieceType::TransitionEnd, "TransitionEnd"},
    {TrackPieceType::Chest, "Chest"},
}};

// Has to agree with the chain of keys in Header: a key listed here but not handled there would be
// accepted and its value dropped.
const std::set<std::string_view> kHeaderKeys{"piece", "kind", "city",   "subscene", "length",
                                             "zmin",  "zmax", "weight", "nextcity", "once"};

// Splits on runs of spaces and tabs, so indentation and trailing blanks give no empty words. The
// words are views into `line` and last only as long as the parsed text.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        if (at >= line.size()) break;
        const std::size_t end = line.find_first_of(" \t", at);
        words.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

// The whole word must be the number: from_chars stops at the first character it can't use, so
// "12m" leaves `end` short and gives none. A leading "+" or a value out of range gives none as
// well.
std::optional<float> ToFloat(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Same rule as ToFloat, so "3.0" is not a whole number: reading stops at the point.
std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

class Parser {
public:
    // Only a view of the text is held, so the text must outlive Run. Run moves the layout out, so
    // one Parser serves one parse.
    Parser(std::string_view text, std::string_view file) : text_(text) { layout_.file = file; }

    TrackLayout Run() {
        std::size_t at = 0;
        // With `<=`, a text that ends in a newline yields one last empty line, which Line ignores,
        // and an empty text still goes through once and then fails on its missing header.
        while (at <= text_.size()) {
            const std::size_t end = text_.find('\n', at);
            std::string_view line =
                text_.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
            ++lineNumber_;
            if (const std::size_t comment = line.find('#'); comment != std::string_view::npos)
                line = line.substr(0, comment);
            // A carriage return left by Windows line endings would otherwise stick to the last
            // word and make "left" or a number unreadable.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            Line(Words(line));
            if (end == std::string_view::npos) break;
            at = end + 1;
        }
        // The innermost open group is named, by the line it was opened on, since the end of the
        // text would tell the writer little.
        if (!open_.empty()) Fail(open_.back().line, "this random group has no end");
        for (const char* key : {"piece", "kind", "length"}) {
            if (!seen_.contains(key)) Fail(1, fmt::format("the header has no {}", key));
        }
        return std::move(layout_);
    }

private:
    struct Open {
        LayoutObject object;
        int line;
    };

    // Takes the line explicitly for mistakes noticed later than the line that holds them, such as
    // a group that is never closed.
    [[noreturn]] void Fail(int line, std::string_view cause) const {
        throw LayoutError(layout_.file, line, cause);
    }
    [[noreturn]] void Fail(std::string_view cause) const { Fail(lineNumber_, cause); }

    float Number(std::string_view key, std::string_view value) const {
        const auto number = ToFloat(value);
        if (!number) Fail(fmt::format("{} wants a number, not \"{}\"", key, value));
        return *number;
    }

    int Integer(std::string_view key, std::string_view value) const {
        const auto number = ToInt(value);
        if (!number) Fail(fmt::format("{} wants a whole number, not \"{}\"", key, value));
        return *number;
    }

    // Where the next finished object goes. The reference points into a vector that "or" and "end"
    // change, so fetch it anew for each use. `options.back()` relies on OpenGroup giving every
    // group a first option.
    std::vector<LayoutObject>& Target() {
        return open_.empty() ? layout_.objects : open_.back().object.group->options.back();
    }

    void Line(const std::vector<std::string_view>& words) {
        if (words.empty()) return;
        const std::string_view first = words[0];
        // Keywords are tested before objects, so none of them can be an object's kind. A misspelt
        // header key falls through to Object: "lenght 300" fails there as a key without a value.
        if (kHeaderKeys.contains(first)) return Header(words);
        if (first == "checkpoint") return Checkpoint(words);
        if (first == "random" || first == "mirror") return OpenGroup(words);
        if (first == "or") {
            if (open_.empty()) Fail("\"or\" outside a random group");
            if (words.size() > 1) Fail("\"or\" stands on a line of its own");
            if (open_.back().object.group->kind == LayoutGroup::Kind::Mirror)
                Fail("a mirror group has no options");
            // Later objects go to this new option. Between "random one" and "end", the lines A,
            // or, B give the options {A} and {B}; an "or" with nothing after it leaves an empty
            // option.
            open_.back().object.group->options.emplace_back();
            return;
        }
        if (first == "end") {
            if (open_.empty()) Fail("\"end\" without a random group");
            LayoutObject group = std::move(open_.back().object);
            // The group must leave the stack before Target is called, or it would be added to its
            // own last option instead of to what encloses it.
            open_.pop_back();
            if (group.group->kind == LayoutGroup::Kind::Mirror) AddFlipped(*group.group);
            Target().push_back(std::move(group));
            return;
        }
        Target().push_back(Object(words));
    }

    void Header(const std::vector<std::string_view>& words) {
        const std::string_view key = words[0];
        if (words.size() != 2) Fail(fmt::format("{} wants one value", key));
        // `seen_` does more than catch repeats: Run checks it for the required keys, and Object
        // checks it to learn whether the length is known.
        if (!seen_.insert(std::string(key)).second) Fail(fmt::format("{} is given twice", key));
        // A group joins `objects` only at its "end", so the stack has to be tested too, or a
        // header line inside the first group would pass.
        if (!layout_.objects.empty() || !open_.empty())
            Fail(fmt::format("{} belongs in the header, before the objects", key));
        const std::string_view value = words[1];
        if (key == "piece") {
            layout_.name = value;
        } else if (key == "kind") {
            const auto found = std::find_if(kKindNames.begin(), kKindNames.end(),
                                            [value](const auto& entry) { return entry.second == value; });
            if (found == kKindNames.end()) Fail(fmt::format("no kind of piece is called \"{}\"", value));
            layout_.kind = found->first;
        } else if (key == "city") {
            layout_.city = value;
        } else if (key == "subscene") {
            layout_.subscene = Integer(key, value);
        } else if (key == "length") {
            layout_.length = Number(key, value);
            if (layout_.length <= 0) Fail("length must be more than 0");
        } else if (key == "zmin") {
            layout_.zMinimum = Number(key, value);
        } else if (key == "zmax") {
            // The flag tells a piece without an upper limit from one whose limit is 0.
            layout_.zMaximumActive = true;
            layout_.zMaximum = Number(key, value);
        } else if (key == "weight") {
            layout_.probability = Integer(key, value);
            if (layout_.probability < 0) Fail("weight must not be negative");
        } else if (key == "nextcity") {
            layout_.nextCityOrder = Integer(key, value);
        } else if (key == "once") {
            if (value != "true" && value != "false")
                Fail(fmt::format("once wants true or false, not \"{}\"", value));
            layout_.changeCityOnce = value == "true";
        }
    }

    void Checkpoint(const std::vector<std::string_view>& words) {
        if (!open_.empty()) Fail("a checkpoint cannot be inside a random group");
        // Read as an ordinary object, so pairing, repeats and the range of z are checked in the
        // same place.
        const LayoutObject object = Object(words);
        if (!object.Has("z")) Fail("a checkpoint needs its z");
        // z is known to be present here, so with two values the other one must be y; lane, x or
        // anything else is refused.
        if (object.values.size() > 2 || (object.values.size() == 2 && !object.Has("y")))
            Fail("a checkpoint takes only y and z");
        layout_.checkPoints.push_back({object.position.y, object.position.z});
    }

    void OpenGroup(const std::vector<std::string_view>& words) {
        const bool mirror = words[0] == "mirror";
        if (mirror && words.size() != 1) Fail("\"mirror\" stands on a line of its own");
        // The count is tested first because `words[1]` may not exist.
        if (!mirror &&
            (words.size() != 2 || (words[1] != "one" && words[1] != "hold" && words[1] != "target")))
            Fail("a random group is \"random one\", \"random hold\" or \"random target\"");
        // Only this nesting is caught on opening. A group opened inside a mirror is accepted for
        // now and refused by AddFlipped when the mirror ends.
        if (mirror && !open_.empty()) Fail("a mirror group cannot be inside another group");
        LayoutObject object;
        object.kind = std::string(words[0]);
        object.line = lineNumber_;
        object.file = layout_.file;
        object.group = std::make_shared<LayoutGroup>();
        // `mirror` has to be tested first: its line is a single word, so there is no `words[1]` to
        // compare.
        object.group->kind = mirror               ? LayoutGroup::Kind::Mirror
                             : words[1] == "one"  ? LayoutGroup::Kind::One
                             : words[1] == "hold" ? LayoutGroup::Kind::Hold
                                                  : LayoutGroup::Kind::Target;
        object.group->options.emplace_back();
        open_.push_back({std::move(object), lineNumber_});
    }

    // The mirror's objects flipped across the middle lane. What moves itself across the lanes as it
    // is laid would undo the flip, so a mirror holds none of it.
    void AddFlipped(LayoutGroup& mirror) const {
        // The front option is all of the mirror's content, as "or" is refused there. Afterwards
        // option 0 holds the objects as written and option 1 the flipped copies: a left-lane
        // object at x -20 gets a twin at 20. Only `position.x` changes; `values` keeps the lane or
        // x as written.
        std::vector<LayoutObject> flipped = mirror.options.front();
        for (LayoutObject& object : flipped) {
            if (object.group) Fail(object.line, "a mirror group cannot hold another group");
            if (object.Has("lanes")) Fail(object.line, "a mirror group cannot hold lanes that change");
            object.position.x = -object.position.x;
        }
        mirror.options.push_back(std::move(flipped));
    }

    // Reads a kind followed by key and value pairs. Keys unknown here are no error: they stay in
    // `values` for the getters.
    LayoutObject Object(const std::vector<std::string_view>& words) const {
        LayoutObject object;
        object.kind = words[0];
        object.line = lineNumber_;
        object.file = layout_.file;
        object.city = layout_.city;  // The header comes first, so the city is known by now.
        // The words after the kind must pair up: "coin lane left z" has three, so z lacks its
        // value.
        if ((words.size() - 1) % 2 != 0) Fail(fmt::format("{} has a key without a value", object.kind));
        for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
            const std::string key(words[i]);
            const std::string_view value = words[i + 1];
            if (object.values.contains(key)) Fail(fmt::format("{} is given twice", key));
            object.values[key] = std::string(value);
            if (key == "lane") {
                if (value == "left") {
                    object.position.x = -kLaneX;
                } else if (value == "mid") {
                    object.position.x = 0;
                } else if (value == "right") {
                    // "all" passes the test below without setting x; it can be told only from
                    // `values`.
                    object.position.x = kLaneX;
                } else if (value != "all") {
                    Fail(fmt::format("no lane is called \"{}\": left, mid, right or all", value));
                }
            } else if (key == "x") {
                object.position.x = Number(key, value);
            } else if (key == "y") {
                object.position.y = Number(key, value);
            } else if (key == "z") {
                object.position.z = Number(key, value);
                // Both ends count as on the piece: with a length of 300, z 0 and z 300 pass and
                // 301 fails. Until a length has been read there is nothing to measure against.
                if (seen_.contains("length") && (object.position.z < 0 || object.position.z > layout_.length))
                    Fail(fmt::format("z {} lies off the piece, which is {} long", value, layout_.length));
            }
        }
        // Both write `position.x`, so the one written later would silently win.
        if (object.Has("lane") && object.Has("x")) Fail("give lane or x, not both");
        return object;
    }

    std::string_view text_;
    TrackLayout layout_;
    std::set<std::string, std::less<>> seen_;
    std::vector<Open> open_;
    int lineNumber_ = 0;
};

}  // namespace

// The message has the form file:line: cause, and file and line are also kept as fields of their
// own.
LayoutError::LayoutError(std::string_view file, int line, std::string_view cause)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, cause)), file(file), line(line) {}

// The fallback stands in only for an absent key. A value that is present but unreadable throws,
// naming the object's own line, even though the parse is long over.
float LayoutObject::Number(std::string_view key, float fallback) const {
    const auto found = values.find(std::string(key));
    if (found == values.end()) return fallback;
    const auto number = ToFloat(found->second);
    if (!number)
        throw LayoutError(file, line, fmt::format("{} wants a number, not \"{}\"", key, found->second));
    return *number;
}

int LayoutObject::Integer(std::string_view key, int fallback) const {
    const auto found = values.find(std::string(key));
    if (found == values.end()) return fallback;
    const auto number = ToInt(found->second);
    if (!number)
        throw LayoutError(file, line, fmt::format("{} wants a whole number, not \"{}\"", key, found->second));
    return *number;
}

std::string LayoutObject::Text(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(std::string(key));
    return found == values.end() ? std::string(fallback) : found->second;
}

TrackLayout ParseTrackLayout(std::string_view text, std::string_view file) {
    return Parser(text, file).Run();
}

// A type missing from the table comes back as "Normal", not as an error.
std::string_view TrackPieceTypeName(TrackPieceType type) {
    for (const auto& [kind, name] : kKindNames) {
        if (kind == type) return name;
    }
    return "Normal";
}

}  // namespace game
