#include "drive/driver.h"

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/enum_names.h"
#include "engine/host/files.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/text/json.h"
#include "engine/text/text.h"
#include "game/core/drive_probe.h"

namespace drive {
namespace {

using engine::Gesture;
using engine::Input;
using engine::Json;
using game::DriveProbe;

constexpr float kUntilSeconds = 30;
// The monkey rests between its gestures for up to this long.
constexpr float kMonkeyRestSeconds = 0.5f;
constexpr int kMonkeyTapsInTen = 7;
// The game step's 99th percentile is held to this; `bench` accounts for the steps past it.
constexpr double kStepBudgetMs = 2;

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = engine::Trim(text); !text.empty(); text = engine::Trim(text)) {
        const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

float Number(std::string_view word, std::string_view what) {
    const std::optional<float> number = engine::ParseFloat(word);
    if (!number || !std::isfinite(*number) || *number < 0) {
        throw Failure(fmt::format("{} must be a number of 0 or more, not \"{}\"", what, word));
    }
    return *number;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// The time this thread has spent on a processor: unlike the wall clock, it leaves out the time the
// thread waited for one, so a machine shared with other work still gives the step's own cost.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Rounded(static_cast<double>(usage.ru_maxrss) / 1024);  // Counted in kilobytes.
}

// The bytes the allocator has handed out and not yet had back, in megabytes. Unlike the resident
// size it leaves out the free space the allocator keeps between live blocks, so long play that
// raises the resident size but not this only scatters its blocks; it does not keep more of them.
double HeapInUseMegabytes() {
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    return Rounded(static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024));
#else
    return 0;
#endif
}

template <class Hook>
const Hook& Need(const Hook& hook, std::string_view missing) {
    if (!hook) throw Failure(std::string(missing));
    return hook;
}

}  // namespace

struct Driver::Command {
    std::string_view name;
    void (Driver::*run)(std::string_view arguments);
};

const Driver::Command Driver::kCommands[] = {
    {"wait", &Driver::Wait},     {"until", &Driver::Until},     {"tap", &Driver::Tap},
    {"swipe", &Driver::Swipe},   {"drag", &Driver::Drag},       {"doubletap", &Driver::DoubleTap},
    {"key", &Driver::PressKey},  {"type", &Driver::Type},       {"bot", &Driver::Bot},
    {"monkey", &Driver::Monkey}, {"shot", &Driver::Shot},       {"state", &Driver::State},
    {"bench", &Driver::Bench},   {"veteran", &Driver::Veteran}, {"open", &Driver::Open},
    {"memory", &Driver::Memory},
};

struct Driver::Timings {
    std::vector<double> steps, draws;
    std::vector<double> stepsOnCpu;  // The step's own processor time, steadier on a shared machine.
    int triangles = 0, drawCalls = 0;
    // Counted apart: the step's are the game's own, the drawing's are mostly the graphics driver's.
    std::uint64_t stepAllocations = 0, drawAllocations = 0;
    double heldForReplies = 0;  // Milliseconds, left out of the steps.
    // What each frame was, for the account of the long ones that `Report` writes to the log.
    struct Frame {
        std::int64_t number = 0;
        std::uint64_t drawAllocations = 0;
        int triangles = 0;
        std::string view;
        double finishMs = 0;    // Of the drawing, waiting for the rasteriser to finish.
        double drawCpuMs = 0;   // Of the drawing, the step's thread on the processor.
        double stepWaitMs = 0;  // The step's thread waiting for a core during the step,
        double drawWaitMs = 0;  // and during the drawing.
        double heldMs = 0;      // The step held for servers' replies, left out of its time.
        PoolTime rasteriser;    // The rasteriser's threads over the frame.
    };
    std::vector<Frame> frames;
};

Driver::Driver(engine::App& app, std::ostream& out, std::uint64_t seed, Canvas* canvas, float step)
    : app_(app), out_(out), monkey_(seed), canvas_(canvas), step_(step) {}

Driver::~Driver() = default;

std::string Driver::Run(std::string_view line) {
    line = engine::Trim(line);
    if (line.empty() || line.starts_with('#')) return {};
    const std::size_t gap = std::min(line.find_first_of(" \t"), line.size());
    const std::string_view name = line.substr(0, gap);
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) return fmt::format("there is no command \"{}\"", name);
    try {
        (this->*command->run)(engine::Trim(line.substr(gap)));
    } catch (const engine::FatalError&) {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

void Driver::Step() {
    if (session_ && !timing_) return TimedStep();
    app_.Step(step_);
    if (afterStep) afterStep();
}

void Driver::TimedStep() {
    timing_ = true;
    TimedFrame(*session_, [this] {
        Step();
        return true;
    });
    timing_ = false;
}

void Driver::StepUntilInputDone() {
    do {
        Step();
    } while (!Input::Instance().Idle());
}

void Driver::Touch(engine::Vec2 position) {
    Input::Instance().Press(position);
    Input::Instance().Release(position);
    StepUntilInputDone();
}

int Driver::Frames(std::string_view seconds) const {
    return static_cast<int>(std::lround(Number(seconds, "the seconds") / step_));
}

void Driver::Wait(std::string_view arguments) {
    const std::vector<std::string_view> words = Words(arguments);
    if (words.size() != 1) throw Failure("wait takes the seconds to step");
    for (int frames = Frames(words[0]); frames > 0; --frames) Step();
}

void Driver::Open(std::string_view arguments) {
    const std::vector<std::string_view> words = Words(arguments);
    if (words.size() != 1) throw Failure("open takes a screen or popup");
    const auto& open = Need(DriveProbe::Instance().open, "no screen controller opens screens by name");
    if (const std::string why = open(std::string(words[0])); !why.empty()) throw Failure(why);
    Step();
}

void Driver::Until(std::string_view arguments) {
    const std::vector<std::string_view> words = Words(arguments);
    if (words.empty() || words.size() > 2)
        throw Failure("until takes a screen or popup and may take seconds");
    // While the game loads no screen controller answers yet: that is "nothing" on top, waited out.
    const std::string name(words[0]);
    const float seconds = words.size() == 2 ? Number(words[1], "the seconds") : kUntilSeconds;
    for (int left = static_cast<int>(std::lround(seconds / step_)); !OnTop(name); --left) {
        if (left == 0)
            throw Failure(fmt::format("{} was not on top after {} s; {} is", name, seconds, TopName()));
        Step();
    }
}

bool Driver::OnTop(const std::string& name) const {
    return TopName() == name;
}

std::string Driver::TopName() const {
    const DriveProbe& probe = DriveProbe::Instance();
    std::string top = probe.popup ? probe.popup() : "";
    if (top.empty() && probe.screen) top = probe.screen();
    return top.empty() ? "nothing" : top;
}

// A touch in picture coordinates, from the top left corner as a shot shows them, or on a named button.
void Driver::Tap(std::string_view arguments) {
    const std::vector<std::string_view> words = Words(arguments);
    if (words.size() == 2) {
        const float x = Number(words[0], "x"), y = Number(words[1], "y");
        const auto width = static_cast<float>(engine::Screen::Width());
        const auto height = static_cast<float>(engine::Screen::Height());
        if (x >= width || y >= height) {
            throw Failure(fmt::format("{} {} lies outside the {} by {} screen", x, y, width, height));
        }
        Touch({x, height - y});
        return;
    }
    if (words.size() != 1 || engine::ParseFloat(words[0]))
        throw Failure("tap takes a button's name, or x and y");
    const auto& locate = Need(DriveProbe::Instance().locateButton, "no widgets answer where a button is");
    const std::variant<engine::Vec2, std::string> found = locate(std::string(words[0]));
    if (const std::string* reason = std::get_if<std::string>(&found)) throw Failure(*reason);
    Touch(std::get<engine::Vec2>(found));
}

void Driver::Swipe(std::string_view arguments) {
    const std::optional<Gesture> gesture = engine::ParseEnum<Gesture>("Swipe" + std::string(arguments), true);
    if (!gesture || *gesture == Gesture::DoubleTap) throw Failure("swipe takes left, right, up or down");
    Input::Instance().Perform(*gesture);
    StepUntilInputDone();
}

// A finger that moves a third of the screen from its centre, as a list or a carousel is dragged; a
// swipe is a gesture of the run, which widgets ignore.
void Driver::Drag(std::string_view arguments) {
    constexpr int kMoves = 12;
    constexpr float kReach = 1.0f / 3;
    const std::optional<Gesture> gesture = engine::ParseEnum<Gesture>("Swipe" + std::string(arguments), true);
    if (!gesture || *gesture == Gesture::DoubleTap) throw Failure("drag takes left, right, up or down");
    const engine::Vec2 directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const engine::Vec2 centre = engine::Vec2(engine::Screen::Width(), engine::Screen::Height()) / 2.0f;
    const engine::Vec2 reach = directions[static_cast<int>(*gesture)] * centre * 2.0f * kReach;
    Input::Instance().Press(centre);
    for (int move = 1; move <= kMoves; ++move)
        Input::Instance().Move(centre + reach * (static_cast<float>(move) / kMoves));
    Input::Instance().Release(centre + reach);
    StepUntilInputDone();
}

void Driver::DoubleTap(std::string_view arguments) {
    if (!arguments.empty()) throw Failure("doubletap takes nothing");
    Input::Instance().Perform(Gesture::DoubleTap);
    StepUntilInputDone();
}

void Driver::PressKey(std::string_view arguments) {
    const std::optional<engine::Key> key = engine::ParseEnum<engine::Key>(arguments, true);
    if (!key) throw Failure("key takes escape, home, backspace or return");
    Input::Instance().PressKey(*key);
    Step();
}

void Driver::Type(std::string_view arguments) {
    Input::Instance().Type(arguments);
    Step();
}

bool Driver::BotMoves() {
    const DriveProbe& probe = DriveProbe::Instance();
    if (probe.dead && probe.dead()) return false;
    if (Input::Instance().Idle()) {
        if (const std::optional<Gesture> gesture = probe.botMove()) Input::Instance().Perform(*gesture);
    }
    return true;
}

bool Driver::BotStep() {
    if (!BotMoves()) return false;
    Step();
    return true;
}

void Driver::Bot(std::string_view arguments) {
    Need(DriveProbe::Instance().botMove, "no bot is there to play the run");
    for (int left = Frames(arguments); left > 0 && BotStep(); --left) {
    }
}

void Driver::Monkey(std::string_view arguments) {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    const int frames = Frames(arguments);
    const std::int64_t end = app_.clock.frame + frames;
    while (app_.clock.frame < end) {
        if (monkey_.Range(0, 10) < kMonkeyTapsInTen) {
            const engine::Vec2 point{monkey_.Range(0.0f, width - 1), monkey_.Range(0.0f, height - 1)};
            Input::Instance().Press(point);
            Input::Instance().Release(point);
        } else {
            Input::Instance().Perform(static_cast<Gesture>(monkey_.Range(0, 5)));
        }
        StepUntilInputDone();
        for (int rest = static_cast<int>(monkey_.Range(0.0f, kMonkeyRestSeconds) / step_);
             rest > 0 && app_.clock.frame < end; --rest) {
            Step();
        }
    }
}

void Driver::Shot(std::string_view arguments) {
    if (arguments.empty() || !arguments.ends_with(".png"))
        throw Failure("shot takes a file name ending in .png");
    if (!canvas_) throw Failure("there is nothing to draw on");
    canvas_->Draw();
    const std::string png = engine::EncodePng(canvas_->Picture());
    if (!engine::FileWriter().Write(std::filesystem::path(arguments), png)) {
        throw Failure(fmt::format("{} could not be written", arguments));
    }
}

void Driver::Veteran(std::string_view arguments) {
    if (!arguments.empty()) throw Failure("veteran takes nothing");
    Need(DriveProbe::Instance().veteran, "no profile is there to change");
    DriveProbe::Instance().veteran();
}

void Driver::State(std::string_view arguments) {
    if (!arguments.empty()) throw Failure("state takes nothing");
    const DriveProbe& probe = DriveProbe::Instance();
    Json state = Json::object();
    state["frame"] = app_.clock.frame;
    state["time"] = Rounded(app_.clock.game);
    state["screen"] = probe.screen ? Json(probe.screen()) : Json();
    state["popup"] = probe.popup ? Json(probe.popup()) : Json();
    state["buttons"] = probe.buttons ? Json(probe.buttons()) : Json::array();
    state["guide"] = probe.guide ? Json(probe.guide()) : Json();
    if (probe.runState) {
        for (const auto& [name, value] : probe.runState()) state[name] = Json::parse(value);
    }
    state["faults"] = app_.faults;
    out_ << state.dump() << std::endl;
}

// Apart from `state`, whose line a seed and a script always repeat: these figures never repeat.
void Driver::Memory(std::string_view arguments) {
    if (!arguments.empty()) throw Failure("memory takes nothing");
    Json memory = Json::object();
    // Null where the allocator does not count, as under the sanitizers, whose own one answers nothing.
    const double heap = HeapInUseMegabytes();
    memory["heapMb"] = heap > 0 ? Json(heap) : Json();
    memory["peakRssMb"] = PeakResidentMegabytes();
    out_ << memory.dump() << std::endl;
}

bool Driver::TimedFrame(Timings& timings, const std::function<bool()>& step) {
    using Clock = std::chrono::steady_clock;
    const auto allocationCount = [this] { return allocations ? allocations() : 0; };
    // Read outside the clock and the count, so that reading them is not counted in the frame.
    rasteriser_.Sample();
    const std::uint64_t before = allocationCount();
    const auto heldSoFar = [this] { return heldForReplies ? heldForReplies() : 0.0; };
    const ThreadTime threadStart = ThisThreadTime();
    const double heldBefore = heldSoFar();
    const double cpuStart = ThreadCpuMilliseconds();
    const Clock::time_point start = Clock::now();
    if (!step()) return false;
    const Clock::time_point stepped = Clock::now();
    timings.stepsOnCpu.push_back(ThreadCpuMilliseconds() - cpuStart);
    const double held = heldSoFar() - heldBefore;
    const ThreadTime threadStepped = ThisThreadTime();
    const std::uint64_t afterStep = allocationCount();
    const double drawCpuStart = ThreadCpuMilliseconds();
    const Clock::time_point drawStart = Clock::now();
    canvas_->Draw();
    timings.draws.push_back(Milliseconds(Clock::now() - drawStart));
    const double drawCpu = ThreadCpuMilliseconds() - drawCpuStart;
    timings.steps.push_back(std::max(Milliseconds(stepped - start) - held, 0.0));
    timings.heldForReplies += held;
    timings.stepAllocations += afterStep - before;
    const std::uint64_t drawAllocations = allocationCount() - afterStep;
    timings.drawAllocations += drawAllocations;
    const DriveProbe& probe = DriveProbe::Instance();
    timings.frames.push_back({app_.clock.frame, drawAllocations, canvas_->Stats().triangles,
                              (probe.screen ? probe.screen() : std::string()) + " " +
                                  (probe.popup ? probe.popup() : std::string()),
                              canvas_->FinishMilliseconds(), drawCpu,
                              threadStepped.waitMs - threadStart.waitMs,
                              ThisThreadTime().waitMs - threadStepped.waitMs, held, rasteriser_.Sample()});
    timings.triangles = std::max(timings.triangles, canvas_->Stats().triangles);
    timings.drawCalls = std::max(timings.drawCalls, canvas_->Stats().drawCalls);
    return true;
}

// Every frame over twice the median, to standard error: what was on top, and what the step and
// the drawing took, so that the long ones can be traced to their cause.
void Driver::LogLongFrames(const Timings& timings, const std::vector<double>& frames) const {
    // A frame's account: the step and the drawing by the wall clock, and within them the time on
    // the processor and the time the thread stood ready with no core free; the drawing is our
    // side's handing over to the rasteriser, then the wait for it to finish; the rasteriser's
    // threads' time on and off a core, added up and the longest one's wait.
    struct Account {
        double frame, step, stepCpu, stepWait, held, draw, drawCpu, drawWait, finish, run, wait, longest;
    };
    const auto accountOf = [&](std::size_t i) {
        const Timings::Frame& f = timings.frames[i];
        return Account{frames[i],
                       timings.steps[i],
                       timings.stepsOnCpu[i],
                       f.stepWaitMs,
                       f.heldMs,
                       timings.draws[i],
                       f.drawCpuMs,
                       f.drawWaitMs,
                       f.finishMs,
                       f.rasteriser.all.runMs,
                       f.rasteriser.all.waitMs,
                       f.rasteriser.longestWaitMs};
    };
    const auto print = [](std::string_view what, const Account& a, std::string_view rest) {
        fmt::print(stderr,
                   "{}: {:.1f} ms; step {:.2f} (on the processor {:.2f}, waiting for a core {:.1f}, held for "
                   "replies {:.1f}); drawing {:.1f} (handing over on the processor {:.1f}, waiting for a "
                   "core {:.1f}, rasterising {:.1f}); the rasteriser's threads ran {:.1f} and waited {:.1f}, "
                   "the longest {:.1f}{}\n",
                   what, a.frame, a.step, a.stepCpu, a.stepWait, a.held, a.draw, a.drawCpu, a.drawWait,
                   a.finish, a.run, a.wait, a.longest, rest);
    };
    const std::size_t count = std::min(frames.size(), timings.frames.size());
    // Each column's median over every frame, to set the long ones against.
    std::vector<Account> accounts;
    accounts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) accounts.push_back(accountOf(i));
    const auto medianOf = [&accounts](double Account::*column) {
        std::vector<double> values;
        values.reserve(accounts.size());
        for (const Account& a : accounts) values.push_back(a.*column);
        return Percentile(std::move(values), 0.5);
    };
    Account median{};
    for (double Account::*column : {&Account::frame, &Account::step, &Account::stepCpu, &Account::stepWait,
                                    &Account::held, &Account::draw, &Account::drawCpu, &Account::drawWait,
                                    &Account::finish, &Account::run, &Account::wait, &Account::longest})
        median.*column = medianOf(column);
    print("median frame", median, "");
    // The steps past the budget of their 99th percentile, whatever the frame took, by what was on
    // top: how much of their time was work, waiting for a core, or asleep (on a lock, a file or
    // another thread); and, left out of them, the time held for replies.
    struct Slow {
        int steps = 0;
        double ms = 0, cpu = 0, wait = 0, held = 0;
    };
    std::map<std::string_view, Slow> slow;
    for (std::size_t i = 0; i < count; ++i) {
        const Account& a = accounts[i];
        if (a.step <= kStepBudgetMs) continue;
        for (Slow* into : {&slow[""], &slow[timings.frames[i].view]}) {
            ++into->steps;
            into->ms += a.step;
            into->cpu += a.stepCpu;
            into->wait += a.stepWait;
            into->held += a.held;
        }
    }
    for (const auto& [view, s] : slow) {
        fmt::print(stderr,
                   "steps over {} ms{}{}: {}, {:.1f} ms in all: on the processor {:.1f}, waiting for a core "
                   "{:.1f}, asleep {:.1f}; besides, held for replies {:.1f}\n",
                   kStepBudgetMs, view.empty() ? "" : " under ",
                   view.empty() || !engine::Trim(view).empty() ? engine::Trim(view) : "no screen", s.steps,
                   s.ms, s.cpu, s.wait, std::max(s.ms - s.cpu - s.wait, 0.0), s.held);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (frames[i] <= 2 * median.frame) continue;
        const Timings::Frame& frame = timings.frames[i];
        print(fmt::format("long frame {}", frame.number), accounts[i],
              fmt::format("; {} triangles, {} drawing allocations, {}", frame.triangles,
                          frame.drawAllocations, frame.view));
    }
}

void Driver::Report(const Timings& timings) {
    const auto measured = static_cast<double>(std::max<std::size_t>(timings.steps.size(), 1));
    Json bench = Json::object();
    bench["frames"] = timings.steps.size();
    bench["stepMsMedian"] = Rounded(Percentile(timings.steps, 0.5));
    bench["stepMsP99"] = Rounded(Percentile(timings.steps, 0.99));
    bench["stepCpuMsMedian"] = Rounded(Percentile(timings.stepsOnCpu, 0.5));
    bench["stepCpuMsP99"] = Rounded(Percentile(timings.stepsOnCpu, 0.99));
    bench["drawMsMedian"] = Rounded(Percentile(timings.draws, 0.5));
    bench["drawMsP99"] = Rounded(Percentile(timings.draws, 0.99));
    std::vector<double> frames(timings.steps.size());
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = timings.steps[i] + timings.draws[i];
    bench["frameMsMedian"] = Rounded(Percentile(frames, 0.5));
    bench["frameMsP99"] = Rounded(Percentile(frames, 0.99));
    LogLongFrames(timings, frames);
    bench["trianglesMax"] = timings.triangles;
    bench["drawCallsMax"] = timings.drawCalls;
    bench["allocationsPerFrame"] = Rounded(static_cast<double>(timings.stepAllocations) / measured);
    bench["drawAllocationsPerFrame"] = Rounded(static_cast<double>(timings.drawAllocations) / measured);
    bench["heldForRepliesMs"] = Rounded(timings.heldForReplies);
    bench["peakRssMb"] = PeakResidentMegabytes();
    out_ << bench.dump() << std::endl;
}

void Driver::Bench(std::string_view arguments) {
    if (!canvas_) throw Failure("there is nothing to draw on");
    if (arguments == "on") {
        if (session_) throw Failure("bench is on already");
        session_ = std::make_unique<Timings>();
        return;
    }
    if (arguments == "off") {
        if (!session_) throw Failure("bench off comes after bench on");
        const std::unique_ptr<Timings> session = std::move(session_);
        Report(*session);
        return;
    }
    if (session_) throw Failure("bench S plays on its own, not between bench on and bench off");
    const bool bot = static_cast<bool>(DriveProbe::Instance().botMove);
    const int frames = Frames(arguments);
    Timings timings;
    // Room for every frame beforehand, so that the lists' growth is not counted as the step's.
    for (std::vector<double>* list : {&timings.steps, &timings.draws, &timings.stepsOnCpu})
        list->reserve(static_cast<std::size_t>(frames));
    const std::function<bool()> step = [this] {
        Step();
        return true;
    };
    // The bot stands in for the player's finger: it looks ahead before the clock starts, since
    // what it looks at is the game's but the looking is not.
    for (int frame = 0; frame < frames && (!bot || BotMoves()) && TimedFrame(timings, step); ++frame) {
    }
    Report(timings);
}

}  // namespace drive
