// typvbench: timings of the typed-connection program on the sample joints, each printed with
// its target: the joint computation per load case, the refresh run of a position with 100
// combinations (list included), the efficient search over every row of one profile in the four
// tables, and the peak memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "app/typv_calc.h"
#include "app/typv_catalogue.h"
#include "app/typv_input.h"
#include "base/datafile.h"
#include "base/filenames.h"
#include "base/oli.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "method/joint_resistance.h"
#include "method/rotational_stiffness.h"
#include "proof/proof_driver.h"

namespace {
using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Report(const char *what, double value, const char *unit, double target)
{
    std::printf("%-70s %10.3f %-3s (Ziel <= %g %s) %s\n", what, value, unit, target, unit,
                value <= target ? "ok" : "VERFEHLT");
}

// A beam-to-column joint of row `id` with n combinations of bending, shear and axial force.
void Make_Position(TypV_IM_Record *r, int id, int grade, int bolt_class, int n)
{
    Init_TypV_IM_Record(r);
    r->connection_type = 0;
    r->grade_index = grade;
    r->bolt_class_index = bolt_class;
    r->row.id = id;
    Load_TypV_IM_Row(&r->row, grade, bolt_class);
    Set_Profile_By_Name(&r->column, "HE300B");
    Init_Load_Cases(&r->loads, n, LOAD_KIND_PLANE);
    for (int i = 0; i < n; ++i) {
        Load_Case_Row_Record &c = r->loads.plane_cases[i];
        std::snprintf(c.label, sizeof c.label, "LK %d", i + 1);
        c.values[0] = (i % 7 - 3) * 5e3;
        c.values[1] = (20 + i % 50) * 1e6;
        c.values[2] = (10 + i % 30) * 1e3;
    }
}

double Peak_Memory_MB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}
}

int main(int argc, char **argv)
{
    const std::string data = argc > 1 ? argv[1] : "data";
    setenv("DATA", (data + "/data").c_str(), 1);
    setenv("ZEB_PRIVATE_DATAPATH", (data + "/private").c_str(), 1);
    setenv("EXEC", (data + "/exec").c_str(), 1);
    const std::string dir = (std::filesystem::temp_directory_path() / "typvbench").string();
    std::filesystem::create_directories(dir);
    Init_ZEB_Stdio();
    Refresh_Mode = 1;
    if (Read_TypV_IM_Catalogue()) {
        std::fprintf(stderr, "typvbench: the catalogue under %s/private cannot be read\n", data.c_str());
        return 1;
    }
    const char *prefix = Set_Component_Prefix((dir + "/TVB").c_str());
    TypV_IM_Start.file_id = 1;
    TypV_IM_Start.position_id = 1;
    Make_TypV_IM_File_Names(&TypV_IM_Start, prefix);

    TypV_IM_Record r{};
    Make_Position(&r, 10049, 0, 6, 100);   // IPE300 M20 flush, S235 / 10.9
    const int repeat = 20;
    Clock::time_point t = Clock::now();
    for (int k = 0; k < repeat; ++k) Calc_TypV_IM_Connection(&r, nullptr);
    const double per_case = Seconds_Since(t) / (repeat * 100.0);

    // The component method and S_j,ini alone, case by case, on the joint model the computation
    // above left with its design forces (detail 0, no list, no sketches, no messages).
    Joint_Record *m = &Joint_Model;
    double per_case_method = -1.0;
    if (m->results && m->load_cases.count > 0) {
        const int cases = m->load_cases.count;
        Kept_Profile_Values_Scope kept_profiles;
        t = Clock::now();
        for (int k = 0; k < repeat; ++k)
            for (int c = 0; c < cases; ++c) {
                Load_Case_Result_Record *results = &m->results[c];
                Calc_Joint_Resistance(m, 0, results, nullptr, 0, 0, 0, 0);
                Calc_Rotational_Stiffness(m, 0, &results->side[0], c, nullptr, 0);
            }
        per_case_method = Seconds_Since(t) / (repeat * cases);
    }
    Report("Verbindung je Lastkollektiv ohne Liste (Komponentenmethode, S_j,ini)", per_case_method * 1e6, "us", 10);
    Report("vollstaendige Nachweise je Lastkollektiv", per_case * 1e6, "us", 100);

    t = Clock::now();
    FILE *list = Open_OLI_List("1", "Benchmark", 1, 16.0, 0);
    Calc_TypV_IM_Connection(&r, list);
    Close_OLI_List(list);
    Report("Refresh einer Position mit 100 Lastkollektiven, mit Liste", Seconds_Since(t), "s", 0.1);

    // Every row of IPE300 in the four tables, each computed with 100 combinations.
    t = Clock::now();
    int rows = 0;
    const int grades[4] = {0, 2, 0, 2}, classes[4] = {6, 6, 5, 5};
    for (int k = 0; k < TYPV_IM_TABLES; ++k) {
        TypV_IM_Row_Record key{};
        std::snprintf(key.profile, sizeof key.profile, "IPE300");
        const int *found = Filter_TypV_IM_Rows(&key, grades[k], classes[k], 3, 0);
        int ids[TYPV_IM_FILTER_SIZE] = {};
        for (int i = 0; found && i < TYPV_IM_FILTER_SIZE && found[i]; ++i) ids[i] = found[i];
        r.grade_index = grades[k];
        r.bolt_class_index = classes[k];
        for (int i = 0; i < TYPV_IM_FILTER_SIZE && ids[i]; ++i) {
            r.row.id = ids[i];
            Load_TypV_IM_Row(&r.row, grades[k], classes[k]);
            Calc_TypV_IM_Connection(&r, nullptr);
            ++rows;
        }
    }
    char what[80];
    std::snprintf(what, sizeof what, "Effizienzsuche IPE300, %d Zeilen der 4 Tabellen, 100 Lk", rows);
    Report(what, Seconds_Since(t), "s", 0.5);
    Report("Speicherbedarf (Spitze)", Peak_Memory_MB(), "MB", 50);
    Free_TypV_IM_Record(&r);
    std::filesystem::remove_all(dir);
    return 0;
}
