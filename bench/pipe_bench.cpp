// One call, `byteloom --print 255`, beside the smallest C program printing the
// same three lines (one_value.c): what a script pays for each value it hands
// over. Then a million values through a pipe into a file: `byteloom --print` beside a
// plain C loop doing the same job (c_loop.c, the pace to keep up with) and the
// one-liners people write for it, awk and Python, run here in one process so
// that all of them meet the same machine at the same moment.
//
// Each run starts the program with a pipe as standard input, which a thread
// of this process fills from a file of values, and a file as standard output;
// the time is the program's whole run, wall clock, and the peak memory its own
// (wait4's ru_maxrss). A program started from this one begins with this one's
// memory counted, until it replaces itself; "true", started the same way,
// shows that floor. The byteloom and C loop rows also run at 4 million values:
// the same peak memory as at 1 million is memory that stays flat.
//
// Before timing, each command's output is checked against the expected forms,
// so that only programs doing the job are timed. The values are below 2^32:
// awk (mawk) prints %X of a larger number as FFFFFFFF.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

enum class Output { BigEndian, ThreeForms, Nothing };

struct Contender {
  std::string name;
  std::vector<std::string> command;
  Output output;
  // Run at 4 million values too, where the same peak memory shows memory that stays flat.
  bool alsoAtFourMillion = true;
};

// `byteloom --print` with one form and with three.
std::vector<Contender> ByteloomContenders(const std::string& name, const std::string& program) {
  return {{name + "_only_be", {program, "--print", "--only", "be"}, Output::BigEndian},
          {name + "_three_forms", {program, "--print"}, Output::ThreeForms}};
}

// BYTELOOM_EARLIER=PATH adds the rows of another build of byteloom (an earlier
// one, say), named earlier_..., to the same run.
const std::vector<Contender>& Contenders() {
  static const std::vector<Contender> contenders = [] {
    std::vector<Contender> all = ByteloomContenders("byteloom", BYTELOOM_PROGRAM);
    if (const char* earlier = std::getenv("BYTELOOM_EARLIER")) {
      for (Contender& contender : ByteloomContenders("earlier", earlier)) all.push_back(contender);
    }
    const std::vector<Contender> others = {
        {"c_loop_only_be", {C_LOOP_PROGRAM, "be"}, Output::BigEndian},
        {"c_loop_three_forms", {C_LOOP_PROGRAM}, Output::ThreeForms},
        {"awk", {"awk", "{printf \"%016X\\n\", $1}"}, Output::BigEndian, false},
        {"python3",
         {"python3", "-c",
          "import sys\nsys.stdout.writelines('%016X\\n' % (int(l) & 0xFFFFFFFFFFFFFFFF) "
          "for l in sys.stdin)"},
         Output::BigEndian, false},
        {"true_floor", {"true"}, Output::Nothing, false},
    };
    all.insert(all.end(), others.begin(), others.end());
    return all;
  }();
  return contenders;
}

std::string ScratchPath(const std::string& name) {
  const char* folder = std::getenv("TMPDIR");
  return std::string(folder != nullptr ? folder : "/tmp") + "/pipe_bench." +
         std::to_string(getpid()) + "." + name;
}

// Files of `count` values, one decimal a line, and of their big-endian forms,
// made once: the values stay out of this process's memory.
struct ValueFiles {
  std::string input;
  std::string bigEndian;
};

std::vector<std::pair<std::size_t, ValueFiles>> made;

const ValueFiles& SharedValueFiles(std::size_t count) {
  for (const auto& [madeCount, files] : made) {
    if (madeCount == count) return files;
  }
  const ValueFiles files{ScratchPath(std::to_string(count) + ".in"),
                         ScratchPath(std::to_string(count) + ".be")};
  std::ofstream input(files.input), bigEndian(files.bigEndian);
  std::mt19937_64 random(32);
  char line[32];
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t value = random() >> 32;
    input << value << '\n';
    std::snprintf(line, sizeof line, "%016llX\n", static_cast<unsigned long long>(value));
    bigEndian << line;
  }
  return made.emplace_back(count, files).second;
}

struct Run {
  double seconds;
  long peakKilobytes;
};

// Runs `command` with `input` through a pipe and its output into `outputPath`.
Run RunThroughPipe(const std::vector<std::string>& command, const std::string& inputPath,
                   const std::string& outputPath) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (output < 0) throw std::runtime_error("cannot open " + outputPath);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // This process ignores SIGPIPE, for a program that reads no input; the program gets it back.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(pipeEnds[0]);
  close(output);
  if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);
  std::thread feeder([&] {
    const int input = open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<char> chunk(64 * 1024);
    ssize_t count = 0;
    while (input >= 0 && (count = read(input, chunk.data(), chunk.size())) > 0) {
      if (write(pipeEnds[1], chunk.data(), static_cast<std::size_t>(count)) != count) break;
    }
    if (input >= 0) close(input);
    close(pipeEnds[1]);
  });
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  feeder.join();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(command[0] + " failed");
  }
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

// Whether the program printed the expected big-endian forms (for three forms
// a value, the second of each three lines), or nothing when it prints nothing.
bool PrintedTheForms(const std::string& outputPath, const std::string& expectedPath, Output output) {
  std::ifstream printed(outputPath), expected(expectedPath);
  if (output == Output::Nothing) return printed.peek() == std::ifstream::traits_type::eof();
  std::string line, form;
  for (std::size_t i = 0; std::getline(printed, line); ++i) {
    if (output == Output::ThreeForms && i % 3 != 1) continue;
    if (!std::getline(expected, form) || form != line) return false;
  }
  return !std::getline(expected, form);
}

void ValuesThroughPipe(benchmark::State& state, const Contender& contender) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const ValueFiles& files = SharedValueFiles(count);
  const std::string outputPath = ScratchPath("out");

  RunThroughPipe(contender.command, files.input, outputPath);
  if (!PrintedTheForms(outputPath, files.bigEndian, contender.output)) {
    state.SkipWithError("the output differs from the expected forms");
    return;
  }

  long peakKilobytes = 0;
  for (auto _ : state) {
    const Run run = RunThroughPipe(contender.command, files.input, outputPath);
    state.SetIterationTime(run.seconds);
    peakKilobytes = std::max(peakKilobytes, run.peakKilobytes);
  }
  std::remove(outputPath.c_str());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
  state.counters["peak_rss_KiB"] = static_cast<double>(peakKilobytes);
}

// One call with its value on the command line, its standard input empty.
void OneCall(benchmark::State& state, const std::vector<std::string>& command) {
  const std::string emptyInput = ScratchPath("empty");
  const std::string outputPath = ScratchPath("one");
  std::ofstream{emptyInput};
  RunThroughPipe(command, emptyInput, outputPath);
  std::ifstream printed(outputPath);
  const std::string text{std::istreambuf_iterator<char>(printed), {}};
  if (text != "255\n00000000000000FF\nFF00000000000000\n") {
    state.SkipWithError("the output differs from the three forms of 255");
    return;
  }
  long peakKilobytes = 0;
  for (auto _ : state) {
    const Run run = RunThroughPipe(command, emptyInput, outputPath);
    state.SetIterationTime(run.seconds);
    peakKilobytes = std::max(peakKilobytes, run.peakKilobytes);
  }
  std::remove(outputPath.c_str());
  std::remove(emptyInput.c_str());
  state.counters["peak_rss_KiB"] = static_cast<double>(peakKilobytes);
}

constexpr std::int64_t kMillion = 1000000;

const bool kRegistered = [] {
  signal(SIGPIPE, SIG_IGN);
  for (const auto& [name, command] :
       {std::pair<const char*, std::vector<std::string>>{"byteloom_one_call",
                                                         {BYTELOOM_PROGRAM, "--print", "255"}},
        {"c_program_one_call", {ONE_VALUE_PROGRAM, "255"}}}) {
    benchmark::RegisterBenchmark(name, OneCall, command)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(300);
  }
  for (const Contender& contender : Contenders()) {
    auto* benchmark =
        benchmark::RegisterBenchmark(contender.name.c_str(), ValuesThroughPipe, contender);
    benchmark->Arg(kMillion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    if (contender.alsoAtFourMillion) benchmark->Arg(4 * kMillion);
  }
  return true;
}();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [count, files] : made) {
    std::remove(files.input.c_str());
    std::remove(files.bigEndian.c_str());
  }
  return 0;
}
