// typvbench: timings of the typed-connection program, each printed with its target, on joints
// that compute completely (flush and extended beam-to-column, a beam splice, four bolts per row):
// one joint from scratch, each further load case, the component method with S_j,ini per case,
// refresh runs of 1, 100 and 10,000 combinations as whole processes (wall time and peak memory),
// the peak of one joint of each kind at 10,000 combinations (the typed joints as refresh runs, the
// library's other kinds through its joint-level entry), every row of one profile computed
// completely, and the efficient search as the sheet runs it over the same profile's rows; a profile
// of the table read by name and the check of its record, which may cost no more than the reading;
// given an earlier build's program as well, every timing of this build against the earlier one as
// a ratio of processor times measured in turn (see Compare_In_Turn). Each figure is the median
// of the bench's repetitions of it, so that a repetition slowed by other work on the machine does
// not decide it. A benched joint that does not compute completely ends the bench with a failure:
// its timings would time an incomplete computation.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/typv_calc.h"
#include "app/typv_catalogue.h"
#include "app/typv_choice.h"
#include "app/typv_input.h"
#include "base/datafile.h"
#include "base/filenames.h"
#include "base/oli.h"
#include "base/stdio_table.h"
#include "base/zeb_mem.h"
#include "material/profil_table.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "method/joint_resistance.h"
#include "method/rotational_stiffness.h"
#include "proof/proof_driver.h"
#include "bench_joints.h"
#include "in_turn.h"
#include "process_runs.h"

namespace {
double Wall_Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// User and system time of this process: what a process measuring for a comparison counts, as the
// waits that other work on the machine causes are no part of it.
double Processor_Seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The clock of the in-process figures: the wall clock, or processor time in a process that
// measures for a comparison (typvbench --measure).
double (*Bench_Now)() = Wall_Seconds;

// The median of `repeat` timings of `each` (seconds).
template <typename Each> double Median_Seconds(int repeat, Each each)
{
    std::vector<double> times;
    for (int k = 0; k < repeat; ++k) {
        const double t = Bench_Now();
        each();
        times.push_back(Bench_Now() - t);
    }
    return Median(times);
}

// A figure with its target; a figure without a target (target below 0) is shown for comparison.
void Report(const std::string &what, double value, const char *unit, double target)
{
    if (target < 0.0) {
        std::printf("%-72s %10.3f %-3s (ohne Ziel)\n", what.c_str(), value, unit);
        return;
    }
    std::printf("%-72s %10.3f %-3s (Ziel <= %g %s) %s\n", what.c_str(), value, unit, target, unit,
                value <= target ? "ok" : "VERFEHLT");
}

// Combination i of n: bending with shear and a varying axial force, all within the joints' reach.
void Set_Combination(Load_Case_Row_Record &c, int i)
{
    std::snprintf(c.label, sizeof c.label, "LK %d", i + 1);
    c.values[0] = (i % 7 - 3) * 5e3;
    c.values[1] = (20 + i % 50) * 1e6;
    c.values[2] = (10 + i % 30) * 1e3;
}

// A benched joint: a catalogue row of a table (grade, bolt class) and, beam-to-column, its column;
// its combinations of a load kind, each set by `combination`.
struct Bench_Joint {
    const char *name;
    int connection_type;  // 0 beam-to-column, 1 beam splice
    int grade_index, bolt_class_index;
    int row_id;
    const char *column;
    int load_kind = LOAD_KIND_PLANE;
    void (*combination)(Load_Case_Row_Record &, int) = Set_Combination;
};

const Bench_Joint Bench_Joints[] = {
    {"buendig, IPE 300 M20 10.9 an HE 180 B", 0, 0, 6, 10049, "HE180B"},
    {"oben ueberstehend, IPE 300 M20 10.9 an HE 180 B", 0, 0, 6, 10050, "HE180B"},
    {"Traegerstoss, IPE 300 beidseitig ueberstehend", 1, 0, 6, 10051, nullptr},
    {"Traegerstoss, HE 260 A mit 4 Schrauben je Reihe, oben ueberstehend", 1, 0, 6, 10875, nullptr},
};

// The position of a benched joint with n combinations, its row read from the catalogue.
int Make_Position(TypV_IM_Record *r, const Bench_Joint &b, int n)
{
    Init_TypV_IM_Record(r);
    r->connection_type = b.connection_type;
    r->grade_index = b.grade_index;
    r->bolt_class_index = b.bolt_class_index;
    r->row.id = b.row_id;
    if (Load_TypV_IM_Row(&r->row, b.grade_index, b.bolt_class_index) != 0) return 1;
    if (b.column && Set_Profile_By_Name(&r->column, b.column) != 0) return 1;
    Init_Load_Cases(&r->loads, n, b.load_kind);
    Load_Case_Row_Record *cases = Get_Active_Load_Cases(&r->loads);
    for (int i = 0; i < n; ++i) b.combination(cases[i], i);
    return 0;
}

// What keeps a computation from being complete: a failed step, or a combination without its
// joint utilisation or without S_j,ini; empty when it is complete. (With loads the M-N-V
// interaction distributes the forces and determines no M_j,Rd, so that S_j is not asked for.)
std::string Incompleteness(const TypV_IM_Record &r)
{
    if (r.error_flag) return "ein Rechenschritt ist gescheitert";
    const Joint_Record &m = Joint_Model;
    if (r.result_count < r.loads.count || !m.results || m.load_cases.count < r.loads.count)
        return "es fehlen Ergebnisse";
    for (int i = 0; i < r.loads.count; ++i) {
        const std::string lk = "Lk " + std::to_string(i + 1);
        if (r.results[i].v[22] <= 0.0) return lk + " ohne Ausnutzung";
        if (m.results[i].side[0].S_j_ini <= 0.0) return lk + " ohne S_j,ini";
    }
    return "";
}

// Median time of one computation of a position of n combinations, the catalogue row read and the
// column set by its name each time. The computations are those of one run: the section values of
// the profiles, the column's too, are computed once in it.
double Time_Computation(const Bench_Joint &b, int n, int repeat)
{
    TypV_IM_Record r{};
    Kept_Profile_Values_Scope kept_profiles;
    return Median_Seconds(repeat, [&] {
        Make_Position(&r, b, n);
        Calc_TypV_IM_Connection(&r, nullptr);
        Free_TypV_IM_Record(&r);
    });
}

// The component method and S_j,ini alone, case by case, on the joint model the computation left
// with its design forces (detail 0, no list, no sketches, no messages).
double Time_Component_Method(int repeat)
{
    Joint_Record *m = &Joint_Model;
    if (!m->results || m->load_cases.count <= 0) return -1.0;
    const int cases = m->load_cases.count;
    Kept_Profile_Values_Scope kept_profiles;
    return Median_Seconds(repeat, [&] {
        for (int c = 0; c < cases; ++c) {
            Load_Case_Result_Record *results = &m->results[c];
            Calc_Joint_Resistance(m, 0, results, nullptr, 0, 0, 0, 0);
            Calc_Rotational_Stiffness(m, 0, &results->side[0], c, nullptr, 0);
        }
    }) / cases;
}

// The position's input file and title file as the desktop leaves them for a refresh run.
bool Write_Position_Files(const std::string &dir, const Bench_Joint &b, int n)
{
    TypV_IM_Record r{};
    if (Make_Position(&r, b, n)) return false;
    FILE *f = std::fopen((dir + "/TVB_01.INP").c_str(), "w");
    bool ok = f && Write_TypV_IM_Input(f, &r) == 0;
    ok = f && Get_ZEB_Stdio()->fprintf(f, "\n\nACTIV_NADNAME\n\xAE%s\xAF\n", "Deutschland") >= 0 && ok;
    ok = f && std::fclose(f) == 0 && ok;
    Free_TypV_IM_Record(&r);
    FILE *t = std::fopen((dir + "/TVB_01.TXT").c_str(), "w");
    ok = t && Get_ZEB_Stdio()->fprintf(t, "ZEB-Position\n1\nBenchmark\n") >= 0 && ok;
    return t && std::fclose(t) == 0 && ok;
}

// One refresh run of the program as the desktop starts it, in the position's folder, started by
// the helper made at the bench's start (so that its peak is the program's own, not the bench's);
// none when the run did not end as a refresh run that wrote its list.
std::optional<Process_Run> Run_Refresh_Process(Process_Starter &starter, const std::string &program,
                                               const std::string &dir)
{
    std::filesystem::remove(dir + "/TVB_01.OLI");
    const Process_Run run = starter.Run({program, "TVB", "0", "1", "1", "-refresh"}, dir, Current_Environment());
    if (run.status != 1 || !std::filesystem::exists(dir + "/TVB_01.OLI")) return std::nullopt;
    return run;
}

// Each row of a profile in the four tables loaded into the record (its grade and bolt class
// set), then handed to `each`.
template <typename Each> void For_Profile_Rows(const char *profile, TypV_IM_Record *r, Each each)
{
    static const int grades[TYPV_IM_TABLES] = {0, 2, 0, 2}, classes[TYPV_IM_TABLES] = {6, 6, 5, 5};
    for (int k = 0; k < TYPV_IM_TABLES; ++k) {
        TypV_IM_Row_Record key{};
        std::snprintf(key.profile, sizeof key.profile, "%s", profile);
        const int *found = Filter_TypV_IM_Rows(&key, grades[k], classes[k], 3, 0);
        int ids[TYPV_IM_FILTER_SIZE] = {};
        for (int i = 0; found && i < TYPV_IM_FILTER_SIZE && found[i]; ++i) ids[i] = found[i];
        r->grade_index = grades[k];
        r->bolt_class_index = classes[k];
        for (int i = 0; i < TYPV_IM_FILTER_SIZE && ids[i]; ++i) {
            r->row.id = ids[i];
            Load_TypV_IM_Row(&r->row, grades[k], classes[k]);
            each(k);
        }
    }
}

// Every row of a profile in the four tables, each computed with n combinations on the column.
double Time_Profile_Search(const char *profile, const char *column, int n, int *rows, int repeat)
{
    TypV_IM_Record r{};
    const Bench_Joint any{"", 0, 0, 6, Bench_Joints[0].row_id, column};
    Make_Position(&r, any, n);
    const double seconds = Median_Seconds(repeat, [&] {
        *rows = 0;
        Kept_Profile_Values_Scope kept_profiles;
        For_Profile_Rows(profile, &r, [&](int) {
            Calc_TypV_IM_Connection(&r, nullptr);
            ++*rows;
        });
    });
    Free_TypV_IM_Record(&r);
    return seconds;
}

int Search_Computations = 0;
void Counted_Search_Compute(TypV_IM_Record *r)
{
    ++Search_Computations;
    Calc_TypV_IM_Connection(r, nullptr);
}

// The efficient-connection search as the sheet runs it, once for each bolt of a profile in each of
// the four tables (a beam-to-column connection searches end plates of kind 0 only, or the bolt's
// rows where it has none), n combinations on the column. Returns the time of all searches; *searches
// and *computations count the searches and their computations (every candidate and the final one).
double Time_One_Efficient_Search(const char *profile, const char *column, int n, int *searches, int *computations)
{
    TypV_IM_Record r{};
    const Bench_Joint any{"", 0, 0, 6, Bench_Joints[0].row_id, column};
    Make_Position(&r, any, n);
    r.loads_given = 1;
    *searches = 0;
    void (*saved)(TypV_IM_Record *) = TypV_IM_Search_Compute;
    TypV_IM_Search_Compute = Counted_Search_Compute;
    Search_Computations = 0;
    // The outcome boxes write to standard error without a screen: not part of the figures.
    std::fflush(stderr);
    const int saved_stderr = dup(2), null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    const double t = Bench_Now();
    std::vector<std::string> searched[TYPV_IM_TABLES];
    For_Profile_Rows(profile, &r, [&](int k) {
        for (const std::string &bolt : searched[k])
            if (bolt == r.row.bolt) return;
        searched[k].push_back(r.row.bolt);
        Init_TypV_IM_Choice();
        Decode_TypV_IM_Choice(&r.row, r.grade_index, r.bolt_class_index, 3);
        TypV_IM_Choice_State.search_requested = 1;
        Find_TypV_IM_Efficient_Row(&r);
        ++*searches;
    });
    const double seconds = Bench_Now() - t;
    dup2(saved_stderr, 2);
    close(saved_stderr);
    close(null);
    TypV_IM_Search_Compute = saved;
    *computations = Search_Computations;
    Free_TypV_IM_Record(&r);
    return seconds;
}

// The median time of all searches of `repeat` rounds.
double Time_Efficient_Search(const char *profile, const char *column, int n, int *searches, int *computations,
                             int repeat)
{
    std::vector<double> times;
    for (int k = 0; k < repeat; ++k) times.push_back(Time_One_Efficient_Search(profile, column, n, searches, computations));
    return Median(times);
}

// Every benched joint computes completely with a few combinations; each that does not, with why.
std::vector<std::string> Incomplete_Joints()
{
    std::vector<std::string> incomplete;
    for (const Bench_Joint &b : Bench_Joints) {
        TypV_IM_Record r{};
        std::string why = "die Katalogzeile oder die Stuetze fehlt";
        if (Make_Position(&r, b, 5) == 0) {
            Calc_TypV_IM_Connection(&r, nullptr);
            why = Incompleteness(r);
        }
        if (!why.empty()) incomplete.push_back(std::string(b.name) + ": " + why);
        Free_TypV_IM_Record(&r);
    }
    for (int k = 0; k < Bench_Joint_Kind_Count; ++k) {
        Joint_Record j{};
        Make_Bench_Joint(k, 5, &j);
        Run_Joint_Proofs(&j, nullptr);
        const std::string why = Joint_Incompleteness(j);
        if (!why.empty()) incomplete.push_back(std::string(Bench_Joint_Kinds[k].name) + ": " + why);
        Free_Bench_Joint(&j);
    }
    return incomplete;
}

// The figures a measuring process wrote, one a line; none when the file is missing or garbled.
std::optional<std::vector<double>> Read_Figures(const std::string &file)
{
    std::ifstream in(file);
    std::vector<double> figures;
    std::string line;
    while (std::getline(in, line)) {
        double value = 0.0;
        const char *end = line.data() + line.size();
        const auto [at, error] = std::from_chars(line.data(), end, value);
        if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
        figures.push_back(value);
    }
    if (!in.eof() || figures.empty()) return std::nullopt;
    return figures;
}

// Writes the figures one a line, exactly enough to be read back as they are.
bool Write_Figures(const std::string &file, const std::vector<double> &figures)
{
    FILE *f = std::fopen(file.c_str(), "w");
    if (!f) return false;
    bool ok = true;
    for (double value : figures) ok = std::fprintf(f, "%.17g\n", value) > 0 && ok;
    return std::fclose(f) == 0 && ok;
}

// The earlier build the bench compares with (none when its program is empty): its program, and its
// bench, which lies beside the program in the same build tree (tools/typvbench/typvbench beside
// app/typverb_im/typverb_im) and measures the in-process figures with the earlier code.
struct Earlier_Build {
    std::string program, bench;
    bool bench_measures = true;  // false once its bench could not measure a group
    int missing = 0;             // comparisons asked for that could not be made
};

// Where a run of the bench starts its processes and finds the programs.
struct Bench_Setup {
    Process_Starter *starter;
    std::string program;  // this build's typverb_im
    std::string bench;    // this bench itself
    std::string data_root, dir;
    Earlier_Build earlier;
};

// The ratios of processor times, this build over the earlier one, hold against the build of
// commit 5f8f3899: the run of 10,000 combinations at 85 % of its time there, every other figure
// no more than the 3 % by which medians of runs in turn scatter.
constexpr const char *RATIO_BASE = "5f8f3899";
constexpr double RATIO_TARGET = 1.03, RATIO_TARGET_10000 = 0.85;
// Pairs of runs in turn of a group of in-process figures, of a refresh run of 1 and of more
// combinations, and of sample 1's refresh run with one combination.
constexpr int GROUP_PAIRS = 9, ONE_RUN_PAIRS = 21, RUN_PAIRS = 9, SAMPLE_1_PAIRS = 41;

// Figure k of a comparison beside its target (a ratio of processor times, this build over the
// earlier one) with the builds' medians in the figure's unit (seconds times `scale`) and the
// spread of the pairs; nothing without an earlier build, and a note where it could not be made.
void Report_Comparison(const Bench_Setup &s, const std::vector<Pair_Ratios> &compared, size_t k, double scale,
                       const char *unit, double target)
{
    if (s.earlier.program.empty()) return;
    if (k >= compared.size()) {
        std::printf("    (kein Vergleich mit dem frueheren Bau)\n");
        return;
    }
    const Pair_Ratios &p = compared[k];
    char what[96];
    std::snprintf(what, sizeof what, "    CPU dieser/frueherer Bau %.4g/%.4g %s, Spanne %.3f-%.3f (%d Paare)",
                  p.this_median * scale, p.earlier_median * scale, unit, p.lowest, p.highest, p.pairs);
    std::printf("%-72s %10.3f     (Ziel <= %.2f gegen %s) %s\n", what, p.ratio, target, RATIO_BASE,
                p.ratio <= target ? "ok" : "VERFEHLT");
}

// Runs both builds in turn by `run` (0 this build, 1 the earlier one); empty when a run of the
// earlier build failed (counted as a missing comparison), none when one of this build did.
std::optional<std::vector<Pair_Ratios>> Compare_In_Turn(Bench_Setup &s, int pairs,
                                                        const std::function<std::optional<std::vector<double>>(int)> &run)
{
    bool earlier_failed = false;
    const std::optional<std::vector<Pair_Ratios>> compared = Run_In_Turn(pairs, [&](int build) {
        std::optional<std::vector<double>> figures = run(build);
        if (!figures && build == 1) earlier_failed = true;
        return figures;
    });
    if (compared) return compared;
    if (!earlier_failed) return std::nullopt;
    ++s.earlier.missing;
    return std::vector<Pair_Ratios>{};
}

// The in-process figures of `group` (see Measure_Group) by this bench and by the earlier build's,
// in turn, each run a process of its own that measures them in its processor time. Empty without
// an earlier build or when its bench does not measure (one from before typvbench --measure); none
// when this bench failed.
std::optional<std::vector<Pair_Ratios>> Compare_Group(Bench_Setup &s, const std::string &group)
{
    if (s.earlier.program.empty()) return std::vector<Pair_Ratios>{};
    if (!s.earlier.bench_measures) {
        ++s.earlier.missing;
        return std::vector<Pair_Ratios>{};
    }
    const std::string file = s.dir + "/TVB_measure.txt";
    const std::optional<std::vector<Pair_Ratios>> compared = Compare_In_Turn(s, GROUP_PAIRS, [&](int build) {
        std::filesystem::remove(file);
        const std::string &bench = build == 0 ? s.bench : s.earlier.bench;
        const Process_Run run =
            s.starter->Run({bench, "--measure", s.data_root, group, file}, s.dir, Current_Environment());
        return run.status == 0 ? Read_Figures(file) : std::nullopt;
    });
    if (compared && compared->empty()) {
        s.earlier.bench_measures = false;
        std::fprintf(stderr, "typvbench: the earlier build's bench %s does not measure (%s): its in-process figures are not compared\n",
                     s.earlier.bench.c_str(), group.c_str());
    }
    return compared;
}

// The current position's refresh run by both builds in turn: of each run its processor time and
// its wall time. Empty without an earlier build.
std::optional<std::vector<Pair_Ratios>> Compare_Refresh(Bench_Setup &s, int pairs)
{
    if (s.earlier.program.empty()) return std::vector<Pair_Ratios>{};
    return Compare_In_Turn(s, pairs, [&](int build) -> std::optional<std::vector<double>> {
        const std::optional<Process_Run> run =
            Run_Refresh_Process(*s.starter, build == 0 ? s.program : s.earlier.program, s.dir);
        if (!run) return std::nullopt;
        return std::vector<double>{run->cpu_seconds, run->seconds};
    });
}

// One joint from scratch with one combination, each further combination, and the component
// method with S_j,ini per combination, in seconds.
std::vector<double> Measure_Joint(const Bench_Joint &b)
{
    const int repeat = 21;
    const double one = Time_Computation(b, 1, repeat * 10);
    const double many = Time_Computation(b, 101, repeat);
    return {one, (many - one) / 100, Time_Component_Method(repeat)};
}

int Bench_Joint_Computation(Bench_Setup &s, size_t j)
{
    const Bench_Joint &b = Bench_Joints[j];
    std::printf("%s (Zeile %d)\n", b.name, b.row_id);
    const std::vector<double> f = Measure_Joint(b);
    const std::optional<std::vector<Pair_Ratios>> compared = Compare_Group(s, "joint" + std::to_string(j));
    if (!compared) return 1;
    Report("  eine Verbindung von Grund auf (Katalogzeile bis Nachweise, 1 Lk)", f[0] * 1e6, "us", 50);
    Report_Comparison(s, *compared, 0, 1e6, "us", RATIO_TARGET);
    Report("  jedes weitere Lastkollektiv, vollstaendige Nachweise", f[1] * 1e6, "us", 20);
    Report_Comparison(s, *compared, 1, 1e6, "us", RATIO_TARGET);
    Report("  Komponentenmethode mit S_j,ini je Lastkollektiv", f[2] * 1e6, "us", 10);
    Report_Comparison(s, *compared, 2, 1e6, "us", RATIO_TARGET);
    return 0;
}

// A profile of the table read by name as a computation's first look-up reads it (the file opened,
// the record searched and checked against its sizes), and the check of its values alone, in
// seconds; none when the check refused a profile. The profiles of the benched joints and sample 1.
std::optional<std::vector<double>> Measure_Profile_Check()
{
    static const char *const names[] = {"IPE300", "HE180B", "HE300B", "HE260A"};
    constexpr int count = sizeof names / sizeof names[0];
    float values[count][PROFILE_VALUE_COUNT];
    char codes[count][5];
    const int repeat = 101;
    const double read = Median_Seconds(repeat, [&] {
        for (int i = 0; i < count; ++i) {
            Clear_Profile_Values_Cache();
            Get_Profile_Values(names[i], values[i], codes[i]);
        }
    }) / count;
    size_t refused = 0;
    const double check = Median_Seconds(repeat * 10, [&] {
        for (int i = 0; i < count; ++i) refused += Find_Impossible_Profile_Value(values[i], codes[i][3]).size();
    }) / count;
    if (refused) return std::nullopt;
    return std::vector<double>{read, check};
}

// The reading and its check, which may cost no more than the reading.
int Bench_Profile_Check(Bench_Setup &s)
{
    const std::optional<std::vector<double>> f = Measure_Profile_Check();
    std::printf("Profiltabelle PROFIL (IPE300, HE180B, HE300B, HE260A)%s\n", f ? "" : " (FEHLER: ein Profil abgelehnt)");
    if (!f) return 1;
    const std::optional<std::vector<Pair_Ratios>> compared = Compare_Group(s, "profile");
    if (!compared) return 1;
    Report("  ein Profil lesen: Datei, Suche und Pruefung des Datensatzes", (*f)[0] * 1e6, "us", -1.0);
    Report_Comparison(s, *compared, 0, 1e6, "us", RATIO_TARGET);
    Report("  davon die Pruefung seiner Werte gegen seine Abmessungen (Ziel: die Lesezeit)", (*f)[1] * 1e6, "us",
           (*f)[0] * 1e6);
    Report_Comparison(s, *compared, 1, 1e6, "us", RATIO_TARGET);
    return 0;
}

// Refresh runs of 1, 100, 300, 511 and 10,000 combinations, each repeated: the median of the
// wall times and of the peaks. A run of some hundred combinations may not peak above the run of
// 10,000 (a run keeps whole records of its cases only below 128 combinations). With an earlier
// build each count is run by both in turn as well.
int Bench_Refresh_Runs(Bench_Setup &s, const Bench_Joint &b)
{
    std::printf("Refresh als ganzer Prozess: %s (Zeile %d)\n", b.name, b.row_id);
    const int counts[5] = {1, 100, 300, 511, 10000};
    const int repeats[5] = {9, 5, 5, 5, 3};
    const double time_targets_ms[5] = {15, -1, -1, -1, 300};
    double peak_10000 = 0.0, peak_hundreds = 0.0;
    for (int k = 0; k < 5; ++k) {
        if (!Write_Position_Files(s.dir, b, counts[k])) {
            std::fprintf(stderr, "typvbench: the position files in %s cannot be written\n", s.dir.c_str());
            return 1;
        }
        std::vector<double> seconds, peaks;
        for (int i = 0; i < repeats[k]; ++i) {
            const std::optional<Process_Run> f = Run_Refresh_Process(*s.starter, s.program, s.dir);
            if (!f) {
                std::fprintf(stderr, "typvbench: FEHLER: the refresh run of %d combinations wrote no list\n", counts[k]);
                return 1;
            }
            seconds.push_back(f->seconds);
            peaks.push_back(f->peak_MB);
        }
        const std::optional<std::vector<Pair_Ratios>> compared = Compare_Refresh(s, counts[k] == 1 ? ONE_RUN_PAIRS : RUN_PAIRS);
        if (!compared) {
            std::fprintf(stderr, "typvbench: FEHLER: the refresh run of %d combinations wrote no list\n", counts[k]);
            return 1;
        }
        const double peak = Median(peaks);
        if (counts[k] == 300 || counts[k] == 511) peak_hundreds = std::max(peak_hundreds, peak);
        if (counts[k] == 10000) peak_10000 = peak;
        char what[80];
        std::snprintf(what, sizeof what, "  %d Kombination%s, Laufzeit", counts[k], counts[k] == 1 ? "" : "en");
        Report(what, Median(seconds) * 1e3, "ms", time_targets_ms[k]);
        Report_Comparison(s, *compared, 0, 1e3, "ms", counts[k] == 10000 ? RATIO_TARGET_10000 : RATIO_TARGET);
        std::snprintf(what, sizeof what, "  %d Kombination%s, Speicher (Spitze)", counts[k], counts[k] == 1 ? "" : "en");
        Report(what, peak, "MB", counts[k] == 10000 ? 15 : -1.0);
    }
    Report("  Spitze bei 300 bis 511 Kombinationen ueber der bei 10000", peak_hundreds - peak_10000, "MB", 0);
    return 0;
}

// Under a compression that reaches its web's plastic neutral axis: N = 2950 to 3050 kN, M = 280 to
// 320 kNm at the section of the connection (N > 0 compression), V = 20 kN.
void Set_Compression_Combination(Load_Case_Row_Record &c, int i)
{
    std::snprintf(c.label, sizeof c.label, "LK %d", i + 1);
    c.values[0] = (2950 + 10 * (i % 11)) * 1e3;
    c.values[1] = (280 + i % 41) * 1e6;
    c.values[2] = 20e3;
}

// Positions run as whole refresh processes by this build and the earlier one in turn, and written
// by typvbench --position for a run under a profiler: sample 1's joint (IPE 300 flush on HE 300 B)
// and a splice of HE 1000 AA in S355 under compression (a section whose class the plastic neutral
// axis decides in every combination).
struct Bench_Position {
    const char *key;
    Bench_Joint joint;
    int combinations;  // in the comparison
    int pairs;
    double target_ms;  // of this build's wall time; below 0 none
};

const Bench_Position Bench_Positions[] = {
    {"beispiel1", {"Beispiel 1: IPE 300 buendig an HE 300 B", 0, 0, 6, 10049, "HE300B"}, 1, SAMPLE_1_PAIRS, 15},
    {"stoss-heaa1000",
     {"Traegerstoss HE 1000 AA, S355, N = 3000 kN Druck, M = 300 kNm", 1, 2, 6, 10574, nullptr, LOAD_KIND_SECTION,
      Set_Compression_Combination},
     1000, RUN_PAIRS, -1.0},
};

// A position's refresh run by this build and by the earlier one in turn: the medians of their
// wall times and of their processor times, and the ratio of these.
int Bench_Position_Against_Earlier(Bench_Setup &s, const Bench_Position &b)
{
    const Bench_Joint &j = b.joint;
    if (!Write_Position_Files(s.dir, j, b.combinations)) {
        std::fprintf(stderr, "typvbench: the position files in %s cannot be written\n", s.dir.c_str());
        return 1;
    }
    const std::optional<std::vector<Pair_Ratios>> compared = Compare_Refresh(s, b.pairs);
    if (!compared) {
        std::fprintf(stderr, "typvbench: FEHLER: the refresh run of %s wrote no list\n", s.program.c_str());
        return 1;
    }
    std::printf("Refresh als ganzer Prozess, im Wechsel mit dem frueheren Bau: %s (Zeile %d)\n", j.name, j.row_id);
    if (compared->empty()) {
        std::printf("    (kein Vergleich mit dem frueheren Bau)\n");
        return 0;
    }
    const Pair_Ratios &wall = (*compared)[1];
    char what[80];
    std::snprintf(what, sizeof what, "  %d Kombination%s, Laufzeit dieses Baus", b.combinations,
                  b.combinations == 1 ? "" : "en");
    Report(what, wall.this_median * 1e3, "ms", b.target_ms);
    std::snprintf(what, sizeof what, "  %d Kombination%s, Laufzeit des frueheren Baus", b.combinations,
                  b.combinations == 1 ? "" : "en");
    Report(what, wall.earlier_median * 1e3, "ms", -1.0);
    Report_Comparison(s, *compared, 0, 1e3, "ms", RATIO_TARGET);
    return 0;
}

constexpr int KIND_COMBINATIONS = 10000;
constexpr double KIND_PEAK_TARGET_MB = 15.0;

// The median peak of `repeat` whole-process runs of one joint; none when a run failed.
template <typename Run> std::optional<double> Median_Peak(int repeat, Run run)
{
    std::vector<double> peaks;
    for (int i = 0; i < repeat; ++i) {
        const std::optional<Process_Run> f = run();
        if (!f) return std::nullopt;
        peaks.push_back(f->peak_MB);
    }
    return Median(peaks);
}

// One joint of each kind at 10,000 combinations, each its own process: the typed joints as the
// desktop's refresh computes their positions, the library's other kinds computed by the bench
// itself, started for that joint alone (Compute_Joint_Kind), with the list the refresh writes.
int Bench_Peaks_Per_Kind(Process_Starter &starter, const std::string &program, const std::string &bench,
                         const std::string &dir)
{
    std::printf("Speicher (Spitze) je Verbindungsart, %d Kombinationen, ganzer Prozess\n", KIND_COMBINATIONS);
    const int repeat = 3;
    std::printf("  Positionen des Programms (Refresh):\n");
    for (const Bench_Joint &b : Bench_Joints) {
        if (!Write_Position_Files(dir, b, KIND_COMBINATIONS)) {
            std::fprintf(stderr, "typvbench: the position files in %s cannot be written\n", dir.c_str());
            return 1;
        }
        const std::optional<double> peak = Median_Peak(repeat, [&] { return Run_Refresh_Process(starter, program, dir); });
        if (!peak) {
            std::fprintf(stderr, "typvbench: FEHLER: the refresh run of %s wrote no list\n", b.name);
            return 1;
        }
        Report(std::string("    ") + b.name, *peak, "MB", KIND_PEAK_TARGET_MB);
    }
    std::printf("  Verbindungen der Bibliothek (Rechnung auf Anschlussebene):\n");
    for (int k = 0; k < Bench_Joint_Kind_Count; ++k) {
        const std::optional<double> peak = Median_Peak(repeat, [&]() -> std::optional<Process_Run> {
            std::filesystem::remove(dir + "/TVB_01.OLI");
            const Process_Run run = starter.Run({bench, "--joint", std::to_string(k), std::to_string(KIND_COMBINATIONS)},
                                                dir, Current_Environment());
            if (run.status != 0 || !std::filesystem::exists(dir + "/TVB_01.OLI")) return std::nullopt;
            return run;
        });
        if (!peak) {
            std::fprintf(stderr, "typvbench: FEHLER: %s did not compute completely\n", Bench_Joint_Kinds[k].name);
            return 1;
        }
        Report(std::string("    ") + Bench_Joint_Kinds[k].name, *peak, "MB", KIND_PEAK_TARGET_MB);
    }
    return 0;
}

// The position's file names under the folder's prefix "TVB", as the desktop gives them to a run;
// false when the prefix is longer than the program's names hold (it would be cut).
bool Make_Bench_File_Names(const std::string &dir)
{
    const std::string prefix = dir + "/TVB";
    if (prefix.size() > static_cast<size_t>(Component_Name_Limit)) return false;
    TypV_IM_Start.file_id = 1;
    TypV_IM_Start.position_id = 1;
    Make_TypV_IM_File_Names(&TypV_IM_Start, Set_Component_Prefix(prefix.c_str()));
    return true;
}

// A count on the bench's command line: the whole text a decimal number from 0 to `most`; -1
// otherwise.
int Parse_Count(const char *text, int most)
{
    int value = -1;
    const char *end = text + std::strlen(text);
    const auto [at, error] = std::from_chars(text, end, value);
    return error == std::errc() && at == end && value >= 0 && value <= most ? value : -1;
}

// typvbench --joint K N: joint kind K of the library with N combinations, computed in the current
// folder with its list (TVB_01.OLI) as a refresh run writes one; 0 when it computed completely.
// The bench starts itself so for each kind, in its environment and its folder.
int Compute_Joint_Kind(int k, int n)
{
    Init_ZEB_Stdio();
    Keep_ZEB_Heap();
    Refresh_Mode = 1;
    if (!Make_Bench_File_Names(std::filesystem::current_path().string())) return 2;
    Joint_Record j{};
    if (!Make_Bench_Joint(k, n, &j)) return 2;
    FILE *list = Open_OLI_List("1", "Benchmark", 1, 16.0, 0);
    if (!list) return 1;
    Run_Joint_Proofs(&j, list);
    const bool written = Close_OLI_List(list) == 0;
    const bool complete = Joint_Incompleteness(j).empty();
    Free_Bench_Joint(&j);
    return written && complete ? 0 : 1;
}

// The environment of the bench's runs and of its own computations: the data under `root`, the
// user's folders in `dir` (the annex sets a run writes go there, never into the shipped data), the
// position TVB 1 with its files in `dir`, the catalogue read. Empty when ready, else what failed.
std::string Start_Bench(const std::filesystem::path &root, const std::string &dir)
{
    setenv("DATA", (root / "data").c_str(), 1);
    setenv("EXEC", (root / "exec").c_str(), 1);
    setenv("ZEB_PRIVATE_DATAPATH", (root / "private").c_str(), 1);
    setenv("DRAM", dir.c_str(), 1);
    setenv("TEMP", dir.c_str(), 1);
    setenv("ZEB_OBJECT_NAME", "TVB", 1);
    setenv("ZEB_OBJECT_ID", "1", 1);
    setenv("ZEB_PROGRAM_NAME", "typverb_im", 1);
    Init_ZEB_Stdio();
    Keep_ZEB_Heap();
    Refresh_Mode = 1;
    if (Read_TypV_IM_Catalogue()) return "the catalogue under " + (root / "private").string() + " cannot be read";
    // The position's prefix names the files of the bench's own computations: one that the program
    // would cut is refused rather than cut.
    if (!Make_Bench_File_Names(dir)) return "the folder " + dir + " is longer than a position's prefix may be";
    return "";
}

constexpr const char *SEARCH_PROFILE = "IPE300", *SEARCH_COLUMN = "HE300B";
constexpr int SEARCH_COMBINATIONS = 100;

// Every row of the search's profile computed completely, in seconds; *rows counts them.
double Measure_Rows(int *rows) { return Time_Profile_Search(SEARCH_PROFILE, SEARCH_COLUMN, SEARCH_COMBINATIONS, rows, 3); }

// The efficient search, per search in seconds (-1 when there was none); *searches and
// *computations count them.
double Measure_Search(int *searches, int *computations)
{
    const double all =
        Time_Efficient_Search(SEARCH_PROFILE, SEARCH_COLUMN, SEARCH_COMBINATIONS, searches, computations, 5);
    return *searches > 0 ? all / *searches : -1.0;
}

// typvbench --position DATA_ROOT KEY COMBINATIONS FOLDER: the position KEY of Bench_Positions with
// that many combinations written into FOLDER (TVB_01.INP and its title file TVB_01.TXT), for a
// refresh run under a profiler; 0 when written.
int Write_Bench_Position(const char *root, const std::string &key, const char *combinations, const std::string &folder)
{
    const int n = Parse_Count(combinations, LOAD_CASES_MAX_COUNT);
    const Bench_Position *b = nullptr;
    for (const Bench_Position &p : Bench_Positions)
        if (key == p.key) b = &p;
    if (!b || n < 1) {
        std::fprintf(stderr, "usage: typvbench --position DATA_ROOT KEY COMBINATIONS(1-%d) FOLDER, KEY one of:",
                     LOAD_CASES_MAX_COUNT);
        for (const Bench_Position &p : Bench_Positions) std::fprintf(stderr, " %s", p.key);
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::string dir = std::filesystem::absolute(folder).string();
    const std::string failed = Start_Bench(std::filesystem::absolute(root), dir);
    if (!failed.empty()) {
        std::fprintf(stderr, "typvbench: %s\n", failed.c_str());
        return 1;
    }
    if (Write_Position_Files(dir, b->joint, n)) return 0;
    std::fprintf(stderr, "typvbench: the position files in %s cannot be written\n", dir.c_str());
    return 1;
}

// The groups of in-process figures that a process of the bench measures for a comparison, each
// as the bench itself measures it; none for an unknown group or a failed measurement.
std::optional<std::vector<double>> Measure_Group(const std::string &group)
{
    for (size_t j = 0; j < std::size(Bench_Joints); ++j)
        if (group == "joint" + std::to_string(j)) return Measure_Joint(Bench_Joints[j]);
    if (group == "profile") return Measure_Profile_Check();
    int rows = 0, searches = 0, computations = 0;
    if (group == "rows") return std::vector<double>{Measure_Rows(&rows)};
    if (group == "search") return std::vector<double>{Measure_Search(&searches, &computations)};
    return std::nullopt;
}

// typvbench --measure DATA_ROOT GROUP FILE: the in-process figures of GROUP measured in this
// process's processor time and written to FILE, one a line in seconds, computed in the current
// folder as the bench computes them; 0 when every benched joint computes completely and the group
// was measured. The bench starts its own and the earlier build's so, in turn, for each group.
int Measure_For_Comparison(const char *root, const std::string &group, const std::string &file)
{
    const std::string failed = Start_Bench(std::filesystem::absolute(root), std::filesystem::current_path().string());
    if (!failed.empty()) {
        std::fprintf(stderr, "typvbench: %s\n", failed.c_str());
        return 1;
    }
    if (!Incomplete_Joints().empty()) return 1;
    Bench_Now = Processor_Seconds;
    const std::optional<std::vector<double>> figures = Measure_Group(group);
    return figures && Write_Figures(file, *figures) ? 0 : 1;
}

// Every row of the search's profile computed completely, and the efficient search over its rows.
int Bench_Rows_And_Search(Bench_Setup &s)
{
    int rows = 0;
    const double seconds = Measure_Rows(&rows);
    const std::optional<std::vector<Pair_Ratios>> rows_compared = Compare_Group(s, "rows");
    if (!rows_compared) return 1;
    char what[96];
    std::snprintf(what, sizeof what, "IPE300 an HE 300 B, alle %d Zeilen der 4 Tabellen vollstaendig, 100 Lk", rows);
    Report(what, seconds * 1e3, "ms", -1.0);
    Report_Comparison(s, *rows_compared, 0, 1e3, "ms", RATIO_TARGET);
    int searches = 0, computations = 0;
    const double search = Measure_Search(&searches, &computations);
    const std::optional<std::vector<Pair_Ratios>> compared = Compare_Group(s, "search");
    if (!compared) return 1;
    std::snprintf(what, sizeof what, "Effizienzsuche IPE300 an HE 300 B, je Suche (%d Suchen, %d Rechnungen), 100 Lk",
                  searches, computations);
    Report(what, search * 1e3, "ms", 10);
    Report_Comparison(s, *compared, 0, 1e3, "ms", RATIO_TARGET);
    std::snprintf(what, sizeof what, "Effizienzsuche IPE300 an HE 300 B, alle %d Suchen zusammen, 100 Lk", searches);
    Report(what, search * searches * 1e3, "ms", -1.0);
    Report_Comparison(s, *compared, 0, searches * 1e3, "ms", RATIO_TARGET);
    return 0;
}

// What the targets are measured against, before the figures.
void Print_Targets(const Bench_Setup &s)
{
    std::printf("Zeiten: Median der Wiederholungen, Wanduhr; ihre Ziele gelten absolut fuer die Wanduhrzeit.\n");
    if (s.earlier.program.empty()) return;
    std::printf("Vergleich mit dem frueheren Bau %s (Bench %s): je Zeit das Verhaeltnis der Prozessorzeiten\n"
                "dieser/frueherer Bau, Median der Paare von Laeufen im Wechsel, mit kleinstem und groesstem Paar;\n"
                "die Zeiten im Prozess misst je Lauf ein eigener Prozess der Bench des Baus (typvbench --measure).\n"
                "Ziele gegen den Bau %s: %d Kombinationen <= %.2f, jede andere Zeit <= %.2f.\n",
                s.earlier.program.c_str(), s.earlier.bench.c_str(), RATIO_BASE, 10000, RATIO_TARGET_10000, RATIO_TARGET);
}
}

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--joint") {
        const int kind = Parse_Count(argv[2], Bench_Joint_Kind_Count - 1), n = Parse_Count(argv[3], 100000);
        if (kind < 0 || n < 1) {
            std::fprintf(stderr, "usage: typvbench --joint KIND(0-%d) COMBINATIONS(1-100000)\n", Bench_Joint_Kind_Count - 1);
            return 2;
        }
        return Compute_Joint_Kind(kind, n);
    }
    if (argc == 5 && std::string(argv[1]) == "--measure") return Measure_For_Comparison(argv[2], argv[3], argv[4]);
    if (argc == 6 && std::string(argv[1]) == "--position") return Write_Bench_Position(argv[2], argv[3], argv[4], argv[5]);
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: typvbench DATA_ROOT TYPVERB_IM_PROGRAM [EARLIER_TYPVERB_IM_PROGRAM]\n");
        return 2;
    }
    // Made before the bench reads anything: the refresh runs' peaks are then their own.
    Process_Starter starter;
    if (!starter.ok()) {
        std::fprintf(stderr, "typvbench: no process for the refresh runs\n");
        return 1;
    }
    const std::filesystem::path root = std::filesystem::absolute(argv[1]);
    Bench_Setup s{&starter, std::filesystem::absolute(argv[2]).string(),
                  // The bench itself, started for each joint kind of the library and for its measurements.
                  std::filesystem::read_symlink("/proc/self/exe").string(), root.string(),
                  (std::filesystem::temp_directory_path() / ("typvbench." + std::to_string(getpid()))).string(),
                  {}};
    if (argc == 4) {
        const std::filesystem::path earlier = std::filesystem::absolute(argv[3]);
        s.earlier.program = earlier.string();
        s.earlier.bench = (earlier.parent_path().parent_path().parent_path() / "tools" / "typvbench" / "typvbench").string();
    }
    std::filesystem::create_directories(s.dir);
    const std::string failed = Start_Bench(root, s.dir);
    if (!failed.empty()) {
        std::fprintf(stderr, "typvbench: %s\n", failed.c_str());
        std::filesystem::remove_all(s.dir);
        return 1;
    }

    const std::vector<std::string> incomplete = Incomplete_Joints();
    for (const std::string &name : incomplete)
        std::fprintf(stderr, "typvbench: FEHLER: nicht vollstaendig berechnet: %s\n", name.c_str());
    int result = incomplete.empty() ? 0 : 1;
    if (result == 0) {
        Print_Targets(s);
        for (size_t j = 0; result == 0 && j < std::size(Bench_Joints); ++j) result = Bench_Joint_Computation(s, j);
        if (result == 0) result = Bench_Profile_Check(s);
        if (result == 0) result = Bench_Refresh_Runs(s, Bench_Joints[1]);
        for (const Bench_Position &b : Bench_Positions)
            if (result == 0 && !s.earlier.program.empty()) result = Bench_Position_Against_Earlier(s, b);
        if (result == 0) result = Bench_Peaks_Per_Kind(starter, s.program, s.bench, s.dir);
        if (result == 0) result = Bench_Rows_And_Search(s);
    }
    if (result == 0 && s.earlier.missing > 0) {
        std::fprintf(stderr, "typvbench: FEHLER: %d Vergleiche mit dem frueheren Bau fehlen\n", s.earlier.missing);
        result = 1;
    }
    std::filesystem::remove_all(s.dir);
    return result;
}
