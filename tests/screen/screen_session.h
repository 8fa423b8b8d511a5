// Scripted sessions of the screen joint drawing on real joints: the shipped catalogue, profile
// table and sample positions in place, an 800 x 600 screen whose untouched pixels are cyan, the
// px calls recorded, and the measure lines of the drawn chains read back from the record by
// their labels. Beside each screenshot the printed drawing of the same joint is rendered to the
// scratch folder, so that a person compares the two.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/typv_fixture.h"
#include "app/typv_joint.h"
#include "drawing/drawing_fixtures.h"
#include "graphics/screen_draw.h"
#include "screen/screen_joint.h"
#include "support/golden.h"
#include "support/screen_pixels.h"
#include "support/shipped_profiles.h"

// The measure lines of one label, each as its two end points, in drawing order.
struct Measure_Line_Px {
    int x1, y1, x2, y2;
    int Length() const { return std::max(std::abs(x2 - x1), std::abs(y2 - y1)); }
};
using Chain_Map = std::map<std::string, std::vector<Measure_Line_Px>>;

// Every labelled measure line of a px trace: a text right after a measure line (a thick line,
// its two end rings, the text) belongs to it.
inline Chain_Map Read_Chains(const std::vector<std::string>& trace)
{
    Chain_Map chains;
    Measure_Line_Px last{};
    bool open = false;
    for (const std::string& line : trace) {
        int x1, y1, x2, y2, w;
        if (std::sscanf(line.c_str(), "pxTkLn %d,%d %d,%d %d", &x1, &y1, &x2, &y2, &w) == 5) {
            last = {x1, y1, x2, y2};
            open = true;
        } else if (open && line.compare(0, 7, "pxText ") == 0) {
            const size_t a = line.find('"'), b = line.find('"', a + 1);
            if (a != std::string::npos && b != std::string::npos) chains[line.substr(a + 1, b - a - 1)].push_back(last);
            open = false;
        } else if (line.compare(0, 6, "pxLine") == 0 || line.compare(0, 6, "pxFill") == 0 ||
                   line.compare(0, 6, "pxRect") == 0) {
            open = false;
        }
    }
    return chains;
}

class Screen_Session : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        Use_Shipped_Profile_Table();
        Reset_Screen(800, 600);
        pxFgc(Nearest_RGB_Color(0, 255, 255));
        pxRect(0, 0, 799, 599);
        Sketch_Mirrored_Flag = 0;
        Set_Screen_Sketch_Mode(0, 0);
    }
    void TearDown() override
    {
        Set_Px_Trace(nullptr);
        Sketch_Mirrored_Flag = 0;
        Set_Screen_Sketch_Mode(0, 0);
        Reset_Screen(1280, 1024);
        TypV_Test::TearDown();
    }

    // The record of a sample position, read as the refresh run reads its input file.
    void Load_Sample(const char* name)
    {
        const std::string path = std::string(PROJECT_DATA_DIR) + "/sample/" + name;
        FILE* file = std::fopen(path.c_str(), "r");
        ASSERT_NE(file, nullptr) << path;
        const int read = Read_TypV_IM_Input(file, &record);
        std::fclose(file);
        ASSERT_EQ(read, 0) << path;
    }
    // The record of a catalogue row on a column, or as a beam splice without one.
    void Load_Row(int id, const char* column)
    {
        Choose_Row(id);
        record.connection_type = column ? 0 : 1;
        if (column) {
            ASSERT_EQ(Set_Profile_By_Name(&record.column, column), 0);
        }
    }
    // The joint the refresh run builds from the record, with the sheet's mirrored switch.
    void Make_Joint()
    {
        ASSERT_EQ(Make_TypV_IM_Joint(&record, &joint.j), 0);
        Sketch_Mirrored_Flag = record.mirrored;
    }

    // Draws the joint fitted into the screen less a margin, recording the px calls; returns the
    // used height.
    int Draw_Screen()
    {
        trace.clear();
        Set_Px_Trace(&trace);
        const int used = Draw_Joint_Sketch_Screen(10, 10, 789, 589, 0.0, &joint.j.geometry);
        Set_Px_Trace(nullptr);
        chains = Read_Chains(trace);
        return used;
    }
    // The printed drawing of the same joint at 1:10, rendered for comparing (scratch folder).
    void Render_Printed(const std::string& name)
    {
        Render_Plot_Of(&joint, (name + ".SPF").c_str(), (name + "_printed.png").c_str());
    }

public:
    // The fitted scale read from a drawn chain: its length over the value it stands for.
    double Scale_Of(const std::string& label, double mm) const
    {
        const auto it = chains.find(label);
        if (it == chains.end() || it->second.empty() || mm <= 0) return 0;
        return it->second.front().Length() / mm;
    }
    // Whether the i-th line of a label stands for the value at the scale, to the pixels that
    // the separately rounded lengths it closes may add (one for an element of its own).
    ::testing::AssertionResult Chain_Is(const std::string& label, size_t i, double mm, double scale,
                                        double slack = 1.0) const
    {
        const auto it = chains.find(label);
        if (it == chains.end() || it->second.size() <= i)
            return ::testing::AssertionFailure() << "no " << label << " #" << i;
        const int got = it->second[i].Length();
        if (std::fabs(got - mm * scale) > slack)
            return ::testing::AssertionFailure() << label << " #" << i << ": " << got << " px for " << mm << " mm at "
                                                 << scale << " px/mm";
        return ::testing::AssertionSuccess();
    }
    // Whether everything drawn stayed inside the area the session gave (10, 10) .. (789, 589).
    static ::testing::AssertionResult Drawn_Inside_The_Area()
    {
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const bool inside = x >= 10 && x <= 789 && y >= 10 && y <= 589;
                if (!inside && Screen_At(x, y) != 0x00FFFFu)
                    return ::testing::AssertionFailure() << "drawn at " << x << "," << y;
            }
        return ::testing::AssertionSuccess();
    }
    int Count(const std::string& label) const
    {
        const auto it = chains.find(label);
        return it == chains.end() ? 0 : static_cast<int>(it->second.size());
    }

protected:
    Drawing_Joint joint;
    std::vector<std::string> trace;
    Chain_Map chains;
};
