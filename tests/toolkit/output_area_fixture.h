// Test fixture of the toolkit's label and field tests: one reserved view area made the output
// area, with the hover tables and the field tables cleared before and after each test.
#pragma once

#include "toolkit/hover.h"
#include "toolkit/input_fields.h"
#include "toolkit/labels.h"

#include "widgets/view_area.h"

#include <gtest/gtest.h>

#include <vector>

class Output_Area_Test : public testing::Test {
protected:
    int area = -1;
    void SetUp() override
    {
        Delete_All_View_Areas();
        Reset_Hover();
        area = Reserve_View_Area();
        Begin_View_Area_Output(area);
    }
    void TearDown() override
    {
        Delete_All_View_Areas();
        Free_Choice_Field_Tables();
        Reset_Hover();
        Output_View_Area = -1;
    }
    std::vector<const View_Area_Item_Record *> Records() const
    {
        std::vector<const View_Area_Item_Record *> items;
        for (const View_Area_Item_Record *i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            items.push_back(i);
        return items;
    }
};
