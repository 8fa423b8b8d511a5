// The graphic streams of the printed joint drawing pinned byte for byte, one joint for each kind
// of view: the typed column joint (elevation, section, bolt-row and weld views), the end-plate
// splice, the welded joint with its detail figure, the flange cleats with their section, the
// cover-plate splice with its part drawings, a haunch without and with its rib (and the weld
// views of the haunched beam), the splice inside a welded beam with its figure, the beam's
// web plate over a support, the beam running over the column, the mitred frame corner and the
// frame corner stiffened at the beam's flanges and diagonally. A stream that differs is written to the scratch directory under
// its name with ".got" for comparing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "drawing_fixtures.h"

namespace {

void Set_Web_Plate_Joint(Drawing_Joint* d) { Set_Beam_Web_Plate(d, JOINT_FRAME_CORNER, 1, 4); }

struct Stream_Case {
    const char* file;
    void (*set)(Drawing_Joint*);
    int result_mode;
};

const Stream_Case stream_cases[] = {
    {"stream_column_joint.lst", Set_Column_Joint, 2},
    {"stream_splice_joint.lst", Set_Splice_Joint, 2},
    {"stream_welded_joint.lst", Set_Welded_Joint, 2},
    {"stream_cleat_joint.lst", Set_Cleat_Joint, 2},
    {"stream_cover_splice.lst", Set_Cover_Splice, 2},
    {"stream_haunched_joint.lst", Set_Haunch_300, 0},
    {"stream_welded_splice.lst", Set_Welded_With_Splice, 2},
    {"stream_beam_web_plate.lst", Set_Web_Plate_Joint, 0},
    {"stream_haunch_rib.lst", [](Drawing_Joint* d) { Set_Haunch_Rib(d, 1); }, 2},
    {"stream_beam_over_column.lst", [](Drawing_Joint* d) { Set_Beam_Over_Column(d, JOINT_FRAME_CORNER); }, 0},
    {"stream_mitred_corner.lst", Set_Mitred_Corner, 0},
    {"stream_stiffened_corner.lst", [](Drawing_Joint* d) { Set_Stiffened_Corner(d, 1); }, 0},
};

std::vector<std::string> Lines_Of(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(DrawingStreams, PinnedOneJointPerView)
{
    for (const Stream_Case& c : stream_cases) {
        Drawing_Joint d;
        c.set(&d);
        const std::string got = Draw(&d, 0, 10, c.result_mode).list;
        const std::string want = Read_File(Test_Data_Path(c.file));
        if (got == want) continue;
        Write_File(Scratch_Path(std::string(c.file) + ".got"), got);
        EXPECT_FALSE(want.empty()) << c.file;
        const std::vector<std::string> g = Lines_Of(got), w = Lines_Of(want);
        size_t i = 0;
        while (i < g.size() && i < w.size() && g[i] == w[i]) ++i;
        ADD_FAILURE() << c.file << " differs from line " << i + 1 << ": got \""
                      << (i < g.size() ? g[i] : "(end)") << "\", want \"" << (i < w.size() ? w[i] : "(end)") << "\"";
    }
}
