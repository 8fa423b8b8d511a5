// The screen joint drawing of real joints against goldens, each drawn inside its area: the four
// sample positions and catalogue rows built into joint records as the refresh run builds them,
// whose chains carry the row's plate, rows and gauge at the fitted scale; joints of the other
// kinds the printed drawing's tests build (flange cleats, cover-plate splice, the splice in a
// welded beam, a haunch, the frame corner stiffened diagonally, the mitred frame corner, the beam
// running over the column of a frame corner and over a column head with ribs or haunches, the
// column head with the tilted end; the typed and welded joints and the end-plate splice are in the golden
// tests), every label clear of the lines and of the other labels; and the two sides of a joint
// that leave each other's lines, markers and labels visible.
#include "screen_labels.h"
#include "screen_session.h"

namespace {

// The row's dimensions on the drawn chains: u1, e1, the pitches and hp in the elevation, e2
// (p2) and bp across the plate, all at one scale (read from hp). Mirrored, the plate's overhang
// below the beam is u1 and e1 is measured from the last row to the plate's lower edge.
void Expect_Row_Chains(const Screen_Session& t, const TypV_IM_Row_Record& r, int mirrored, double beam_h)
{
    const double s = t.Scale_Of("hp", r.h_p);
    ASSERT_GT(s, 0.1);
    EXPECT_TRUE(t.Chain_Is("u1", 0, mirrored ? r.h_p - r.u_1 - beam_h : r.u_1, s));
    const int pitches = Count_TypV_IM_Pitches(&r, 0.001);
    double sum = 0;
    for (int i = 0; i < pitches; ++i) {
        char label[16];
        std::snprintf(label, sizeof label, "p1,%d", mirrored ? pitches - i : i + 1);
        EXPECT_TRUE(t.Chain_Is(label, 0, r.p_1[mirrored ? pitches - 1 - i : i], s)) << label;
        sum += r.p_1[i];
    }
    EXPECT_TRUE(t.Chain_Is("e1", 0, mirrored ? r.h_p - r.e_1 - sum : r.e_1, s));
    const double e2 = (r.b_p - r.w) / 2 - r.p_2;
    EXPECT_TRUE(t.Chain_Is("e2", 0, e2, s));
    EXPECT_TRUE(t.Chain_Is("e2", 1, e2, s));
    // w closes the chain between the plate's rounded half widths less the rounded e2 (and p2)
    // on both sides: each of those six roundings by Round_To_Int_Bias may put it up to 0.56 px
    // off.
    EXPECT_TRUE(t.Chain_Is("w", 0, r.w, s, 3.0));
    EXPECT_TRUE(t.Chain_Is("bp", 0, r.b_p, s));
    EXPECT_EQ(t.Count("p2"), r.p_2 > 0.001 ? 2 : 0);
    if (r.p_2 > 0.001) {
        EXPECT_TRUE(t.Chain_Is("p2", 0, r.p_2, s));
    }
}

class Sample_Positions : public Screen_Session, public testing::WithParamInterface<const char*> {};

TEST_P(Sample_Positions, DrawnWithTheRowsDimensions)
{
    Load_Sample((std::string(GetParam()) + ".INP").c_str());
    Make_Joint();
    EXPECT_GT(Draw_Screen(), 0);
    Render_Printed(GetParam());
    EXPECT_TRUE(Drawn_Inside_The_Area());
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), std::string("screen_sample_") + GetParam()));
    Expect_Row_Chains(*this, record.row, record.mirrored, joint.side().beam.H);
    EXPECT_TRUE(Labels_Stand_Clear(trace, 800, 600));
}

INSTANTIATE_TEST_SUITE_P(Screen, Sample_Positions, testing::Values("TV01_01", "TV01_02", "TV01_03", "TV01_04"));

// The rows on the column and as the splices the typed program's tests compute them with: IPE 300
// flush (10049) and extended at the top (10050) on HE 180 B; the IPE 300 splice extended at both
// ends (10051); four bolts a row: HE 400 B (11486) and HE 260 A (10875) splices.
struct Row_Case {
    int id;
    const char* column;   // nullptr: beam splice
};

class Catalogue_Rows : public Screen_Session, public testing::WithParamInterface<Row_Case> {};

TEST_P(Catalogue_Rows, DrawnWithTheRowsDimensions)
{
    const Row_Case c = GetParam();
    Load_Row(c.id, c.column);
    Make_Joint();
    EXPECT_GT(Draw_Screen(), 0);
    const std::string name = "screen_row_" + std::to_string(c.id);
    Render_Printed(name);
    EXPECT_TRUE(Drawn_Inside_The_Area());
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), name));
    Expect_Row_Chains(*this, record.row, 0, joint.side().beam.H);
    EXPECT_TRUE(Labels_Stand_Clear(trace, 800, 600));
}

INSTANTIATE_TEST_SUITE_P(Screen, Catalogue_Rows,
                         testing::Values(Row_Case{10049, "HE180B"}, Row_Case{10050, "HE180B"},
                                         Row_Case{10051, nullptr}, Row_Case{11486, nullptr},
                                         Row_Case{10875, nullptr}),
                         [](const testing::TestParamInfo<Row_Case>& info) { return std::to_string(info.param.id); });

// The column head with the tilted end (variant 1): the IPE 300 on both sides of the HEB 200,
// rising 5 degrees to the right and 10 to the left, end plates 15 and 20 thick.
void Set_Inclined_Column_Head(Drawing_Joint* d)
{
    Set_Column_Joint(d);
    Joint_Geometry_Record& g = d->j.geometry;
    g.side[1] = g.side[0];
    g.sides = JOINT_SIDES_BOTH;
    g.config = JOINT_COLUMN_HEAD;
    g.variant = 1;
    g.side[0].beam_inclined = 1;
    g.side[0].beam_angle = 5;
    g.side[1].end_plate.T = 20;
    g.side[1].beam_inclined = 1;
    g.side[1].beam_angle = 10;
    // Without a haunch the beam check leaves the haunch angle at the beam's.
    for (Joint_Side_Record& s : g.side) s.haunch_angle = s.beam_angle;
}

// The IPE 300 running over the column head (variant 2) with the haunch of 300 at 20 degrees: the
// data check gives it the second haunch, mirrored at the column's far face.
void Set_Column_Head_Haunch(Drawing_Joint* d)
{
    Set_Beam_Over_Column(d, JOINT_COLUMN_HEAD);
    Set_Haunch_300_Plates(&d->side());
    Check_Joint_Data(&d->j.geometry, 0, nullptr, 0, 0);
    ASSERT_EQ(d->side().haunch_both_faces, 1);
}

struct Kind_Case {
    const char* name;
    void (*set)(Drawing_Joint*);
};

class Joint_Kinds : public Screen_Session, public testing::WithParamInterface<Kind_Case> {};

TEST_P(Joint_Kinds, DrawnAsThePrintedDrawing)
{
    const Kind_Case c = GetParam();
    c.set(&joint);
    EXPECT_GT(Draw_Screen(), 0);
    const std::string name = std::string("screen_kind_") + c.name;
    Render_Printed(name);
    EXPECT_TRUE(Drawn_Inside_The_Area());
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), name));
    EXPECT_TRUE(Labels_Stand_Clear(trace, 800, 600));
}

INSTANTIATE_TEST_SUITE_P(
    Screen, Joint_Kinds,
    testing::Values(Kind_Case{"cleats", Set_Cleat_Joint}, Kind_Case{"cover_splice", Set_Cover_Splice},
                    Kind_Case{"welded_with_splice", Set_Welded_With_Splice}, Kind_Case{"haunch", Set_Haunch_300},
                    Kind_Case{"stiffened_corner", [](Drawing_Joint* d) { Set_Stiffened_Corner(d, 1); }},
                    Kind_Case{"mitred_corner", Set_Mitred_Corner},
                    Kind_Case{"inclined_column_head", Set_Inclined_Column_Head},
                    Kind_Case{"beam_over_column", [](Drawing_Joint* d) { Set_Beam_Over_Column(d, JOINT_FRAME_CORNER); }},
                    Kind_Case{"column_head_ribs", Set_Column_Head_Ribs},
                    Kind_Case{"column_head_haunch", Set_Column_Head_Haunch}),
    [](const testing::TestParamInfo<Kind_Case>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Whether a black pixel lies in the box right of and above a text's anchor (x, y).
bool Ink_Beside_Anchor(int x, int y)
{
    for (int yy = y - 9; yy <= y; ++yy)
        for (int xx = x; xx <= x + 12; ++xx)
            if (Screen_At(xx, yy) == 0x000000) return true;
    return false;
}

// Both sides of the column joint detailed (the left a copy of the right): the left side's column
// pass comes before any beam, so the column's system line, both sides' node markers and the
// right side's "tp" stay visible on the finished screen.
TEST_F(Screen_Session, BothSidesKeepEachOthersLinesMarkersAndLabels)
{
    Set_Column_Joint(&joint);
    Joint_Geometry_Record& g = joint.j.geometry;
    g.sides = JOINT_SIDES_BOTH;
    Copy_Joint_Side(&g.side[0], &g.side[1]);
    Set_Screen_Sketch_Mode(0, 2);
    EXPECT_GT(Draw_Screen(), 0);
    int markers = 0, column_lines = 0, tp = 0, colour = -1;
    bool style_5 = false;
    for (const std::string& line : trace) {
        int x1, y1, x2, y2, w;
        if (std::sscanf(line.c_str(), "pxFgc %d", &colour) == 1) continue;
        if (std::sscanf(line.c_str(), "pxSLn %d", &w) == 1) style_5 = w == 5;
        if (std::sscanf(line.c_str(), "pxMask %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4 &&
            (colour == Screen_Red || colour == Screen_Blue)) {
            ++markers;
            EXPECT_EQ(Screen_At((x1 + x2) / 2, (y1 + y2) / 2), Rgb_Of(colour)) << line;
        }
        if (style_5 && std::sscanf(line.c_str(), "pxTkLn %d,%d %d,%d %d", &x1, &y1, &x2, &y2, &w) == 5 && x1 == x2) {
            ++column_lines;
            int black = 0, n = 0;
            for (int y = std::min(y1, y2); y <= std::max(y1, y2); y += 4, ++n) black += Screen_At(x1, y) == 0 ? 1 : 0;
            // Dashed and dotted: about half of it black, all over its length.
            EXPECT_GT(black, n / 3) << line;
        }
        if (line.find("\"tp\"") != std::string::npos && std::sscanf(line.c_str(), "pxText %d,%d", &x1, &y1) == 2) {
            ++tp;
            EXPECT_TRUE(Ink_Beside_Anchor(x1, y1)) << line;
        }
    }
    EXPECT_EQ(markers, 4);
    EXPECT_EQ(column_lines, 1);
    EXPECT_EQ(tp, 2);
}

}  // namespace

namespace {

// The welded frame corner whose beam flange runs on through the column as its tension plate: the
// column's far flange, where that plate ends, rises beside it to the beam's top edge, as the
// column of the printed drawing does (no notch above the far flange). Columns probed: the far
// face is the first black pixel of the row y = 270 through the column below the beam (the beam
// spans about 28 .. 238, the column ends near 315); x = 300 lies in the beam between the column
// face and the splice.
TEST_F(Screen_Session, WeldedCornerFarFlangeRisesToTheBeamTop)
{
    Set_Welded_With_Splice(&joint);
    ASSERT_GT(Draw_Screen(), 0);
    const std::uint32_t background = Screen_At(12, 12);
    auto top_at = [&](int x) {
        for (int y = 10; y < 590; ++y)
            if (Screen_At(x, y) != background) return y;
        return -1;
    };
    int x_far = 10;
    while (x_far < 300 && Screen_At(x_far, 270) != 0x000000) ++x_far;
    ASSERT_LT(x_far, 300);
    const int beam_top = top_at(300);
    ASSERT_GT(beam_top, 10);
    EXPECT_EQ(top_at(x_far), beam_top);
    EXPECT_EQ(top_at(x_far + 2), beam_top);
    EXPECT_EQ(Screen_At(x_far + 2, beam_top + 3), Rgb_Of(Nearest_RGB_Color(196, 196, 255)));
}

}  // namespace

namespace {

// The largest y of the points a px trace line names ("x,y" pairs).
int Lowest_Point(const std::string& line)
{
    int lowest = -1;
    for (size_t at = line.find(','); at != std::string::npos; at = line.find(',', at + 1)) {
        size_t end = at + 1;
        while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '-')) ++end;
        if (end > at + 1) lowest = std::max(lowest, std::atoi(line.substr(at + 1, end - at - 1).c_str()));
    }
    return lowest;
}

// The cover-plate splice fitted into the area reserves the band of its plate captions and plans
// below the drawing: nothing is drawn outside the area, and the first caption's text (10 px
// high) lies below everything the elevation and the end view drew.
TEST_F(Screen_Session, CoverSpliceCaptionsKeepToTheirBand)
{
    Set_Cover_Splice(&joint);
    const int used = Draw_Screen();
    ASSERT_GT(used, 0);
    EXPECT_LE(10 + used, 589);
    int drawing = -1, caption = -1, band = -1;
    for (const std::string& line : trace) {
        if (line.compare(0, 6, "pxRect") == 0 || line.compare(0, 5, "pxFgc") == 0) continue;
        if (caption < 0 && line.find("Obergurtlasche") != std::string::npos) {
            int x = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), "%*s %d,%d", &x, &caption), 2) << line;
        }
        (caption < 0 ? drawing : band) = std::max(caption < 0 ? drawing : band, Lowest_Point(line));
    }
    ASSERT_GT(caption, 0);
    EXPECT_GT(caption - 10, drawing);
    EXPECT_LE(band, 10 + used);
    for (int y = 10 + used + 1; y < 600; y += 3)
        for (int x = 0; x < 800; x += 3) ASSERT_EQ(Screen_At(x, y), 0x00FFFFu) << x << "," << y;
}

}  // namespace

namespace {

// The haunch of 300 at 20 degrees under the beam over the column head, on both faces: h_v =
// 300 tan 20 = 109.19. The near haunch's chain carries L_v at the end view's scale (bp = 150),
// and the second haunch hangs at the column's far face as the near one mirrored there: the
// pixels dx beyond the near face (Lv's start) equal those dx beyond the far face (hpo's end),
// over the haunch's height above its lower corner (the αv line).
TEST_F(Screen_Session, ColumnHeadHaunchesHangAtBothColumnFaces)
{
    Set_Column_Head_Haunch(&joint);
    ASSERT_GT(Draw_Screen(), 0);
    const double s = Scale_Of("bp", 150);
    ASSERT_GT(s, 0.1);
    EXPECT_TRUE(Chain_Is("Lv", 0, 300, s));
    ASSERT_EQ(Count("hpo"), 1);
    const Measure_Line_Px near = chains.at("Lv")[0], over = chains.at("hpo")[0];
    const int x_near = std::min(near.x1, near.x2), x_far = std::max(over.x1, over.x2);
    EXPECT_NEAR(x_near - x_far, 200 * s, 1.0);
    int y_corner = -1;
    for (const std::string& line : trace) {
        int x1, y1, x2, y2, w;
        if (std::sscanf(line.c_str(), "pxTkLn %d,%d %d,%d %d", &x1, &y1, &x2, &y2, &w) == 5 && x1 == x_near &&
            x2 == x_near + 20 && y1 == y2)
            y_corner = y1;
    }
    ASSERT_GT(y_corner, 0);
    const int L_v = static_cast<int>(300 * s), h_v = static_cast<int>(109.19 * s);
    int differ = 0;
    for (int dx = 3; dx < L_v - 3; dx += 2)
        for (int dy = 3; dy < h_v - 3; dy += 2) differ += Screen_At(x_near + dx, y_corner - dy) != Screen_At(x_far - dx, y_corner - dy);
    EXPECT_EQ(differ, 0);
    // Inside the haunch beside the face (its web, its flange at the lower corner), beyond its tip
    // the background.
    EXPECT_EQ(Screen_At(x_far - 3, y_corner - h_v / 2), Rgb_Of(Screen_Pale_Blue));
    EXPECT_EQ(Screen_At(x_far - 3, y_corner - 2), Rgb_Of(Screen_Light_Blue));
    EXPECT_EQ(Screen_At(x_far - L_v - 5, y_corner - 3), Rgb_Of(GetZEBColor(-21)));
}

// The column head with the tilted end (variant 1) drawn as the printed drawing: the beam shows
// the column depth beyond the plate (the stub of h_c = 200 mm, longer than sqrt(2) a = 9.9),
// and the column ends at the plate's upper edge, u1 = 80 above the beam: nothing of it above.
TEST_F(Screen_Session, TiltedColumnHeadEndsAtItsPlate)
{
    Set_Inclined_Column_Head(&joint);
    ASSERT_GT(Draw_Screen(), 0);
    const double s = Scale_Of("hp", joint.side().end_plate.L);
    ASSERT_GT(s, 0.1);
    const Measure_Line_Px u1 = chains.at("u1")[0], tp = chains.at("tp")[0];
    const int y_top = std::min(u1.y1, u1.y2), x_back = std::max(tp.x1, tp.x2);
    // Along the beam's top edge from the plate's back face to the stub's end.
    const int x_end = x_back + static_cast<int>(200 * s + 0.5);
    const int y_edge = y_top + static_cast<int>(80 * s) - static_cast<int>(200 * s * std::tan(5 * 3.14159265358979 / 180));
    EXPECT_NE(Screen_At(x_end - 3, y_edge + 6), Rgb_Of(GetZEBColor(-21)));
    EXPECT_EQ(Screen_At(x_end + 3, y_edge + 6), Rgb_Of(GetZEBColor(-21)));
    // Above the plate and inside the column: the background; below its upper edge the column.
    const int x_in = x_back - static_cast<int>(15 * s) - static_cast<int>(100 * s);
    EXPECT_EQ(Screen_At(x_in, y_top - 4), Rgb_Of(GetZEBColor(-21)));
    EXPECT_EQ(Screen_At(x_in, y_top + 6), Rgb_Of(Screen_Pale_Blue));
}

}  // namespace

namespace {

// The red markers of a drawing: the distinct places of the red dots (their centres), each one
// checked to show red on the finished screen.
std::vector<std::pair<int, int>> Red_Marker_Places(const std::vector<std::string>& trace)
{
    std::vector<std::pair<int, int>> places;
    int colour = -1;
    for (const std::string& line : trace) {
        int x1, y1, x2, y2;
        if (std::sscanf(line.c_str(), "pxFgc %d", &colour) == 1) continue;
        if (std::sscanf(line.c_str(), "pxMask %d,%d %d,%d", &x1, &y1, &x2, &y2) != 4 || colour != Screen_Red) continue;
        const std::pair<int, int> at{(x1 + x2) / 2, (y1 + y2) / 2};
        if (std::find(places.begin(), places.end(), at) == places.end()) places.push_back(at);
        EXPECT_EQ(Screen_At(at.first, at.second), Rgb_Of(Screen_Red)) << line;
    }
    return places;
}

// The column head with the tilted end carries both beams. Each beam's system line meets the
// column's axis at a node of its own, and each side marks both: its own node (as every joint
// does) and the other beam's, the column's second node. The IPE 300 (z = 150) on the HEB 200
// (h_c - z_c = z_c = 100), the right beam at 5 deg with its plate 15 thick, the left one at
// 10 deg with its plate 20 thick, no offset between them: the screen aligns both top edges where
// they meet the column faces (each beam's edge rises t_p tan alpha over its plate, and its
// system line falls as much back to the face), so below that level the nodes lie at
//   right: 150 / cos 5 + 100 tan 5 = 150.57296 + 8.74887 = 159.32183 mm,
//   left:  150 / cos 10 + 100 tan 10 = 152.31393 + 17.63270 = 169.94663 mm,
// the left one 10.62480 mm lower. Drawn alone, the right side shows the left node that much
// below its own on the column's axis, the left side the right one that much above (each node
// two separately rounded lengths: within 2 px). Drawn together the two sides mark the same
// two places. A joint with one beam has one node.
struct Node_Case {
    const char* name;
    int sides, selection;
    int places;
    double below;   // mm from the drawn side's node down to the other one
};

class Tilted_Head_Nodes : public Screen_Session, public testing::WithParamInterface<Node_Case> {};

TEST_P(Tilted_Head_Nodes, BothBeamsNodesMarkedOnTheColumn)
{
    const Node_Case c = GetParam();
    Set_Inclined_Column_Head(&joint);
    joint.j.geometry.sides = c.sides;
    Set_Screen_Sketch_Mode(0, c.selection);
    ASSERT_GT(Draw_Screen(), 0);
    const Pixel_Image image = Screen_Canvas().surface();
    cairo_surface_t* shot = cairo_image_surface_create_for_data(image.data, CAIRO_FORMAT_RGB24, image.width,
                                                                image.height, image.stride);
    const std::string png = std::string("screen_tilted_head_nodes_") + c.name + ".png";
    EXPECT_EQ(cairo_surface_write_to_png(shot, Scratch_Path(png).c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(shot);
    const double s = Scale_Of("hp", joint.side().end_plate.L);
    ASSERT_GT(s, 0.1);
    const std::vector<std::pair<int, int>> red = Red_Marker_Places(trace);
    ASSERT_EQ(red.size(), static_cast<size_t>(c.places));
    if (c.places < 2) return;
    // Both on the column's axis, the drawn side's own node first (the right one's when drawn
    // together), the other at the offset.
    EXPECT_EQ(red[1].first, red[0].first);
    EXPECT_NEAR(red[1].second - red[0].second, c.below * s, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Screen, Tilted_Head_Nodes,
                         testing::Values(Node_Case{"right", JOINT_SIDES_BOTH, 0, 2, 10.62480},
                                         Node_Case{"left", JOINT_SIDES_BOTH, 1, 2, -10.62480},
                                         Node_Case{"both", JOINT_SIDES_BOTH, 2, 2, 10.62480},
                                         Node_Case{"one_beam", JOINT_SIDE_RIGHT, 0, 1, 0.0}),
                         [](const testing::TestParamInfo<Node_Case>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The end plate lying under the beam that runs over the column (horizontal frame corner, with
// the haunch of 300 at 20 degrees hanging at the column's face): its thickness is the plate's
// depth there, so the bottom chain (plate overhangs, rows) stands alone without the "tp" stops
// across the connection face, which would measure t_p along the beam, and the haunch's length
// is chained once, from the face, where the haunch starts (not from the back of a plate
// standing at the face).
TEST_F(Screen_Session, PlateUnderTheBeamChainsWithoutTheFacePlateSteps)
{
    Set_Beam_Over_Column(&joint, JOINT_FRAME_CORNER);
    Set_Haunch_300_Plates(&joint.side());
    Check_Joint_Data(&joint.j.geometry, 0, nullptr, 0, 0);
    ASSERT_TRUE(joint.side().haunch_present);
    ASSERT_GT(Draw_Screen(), 0);
    EXPECT_EQ(Count("hpo"), 1);
    EXPECT_EQ(Count("hpu"), 1);
    EXPECT_EQ(Count("tp"), 0);
    EXPECT_EQ(Count("hp"), 0);
    ASSERT_EQ(Count("Lv"), 1);
    // 300 mm at the fitted scale, read from the plate's overhang u_u = 25 under the near face.
    const double s = Scale_Of("hpu", 25);
    ASSERT_GT(s, 0.1);
    EXPECT_TRUE(Chain_Is("Lv", 0, 300, s, 2.0));
}

}  // namespace
