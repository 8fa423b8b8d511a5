// Test helper of the viewer tests: a fixture list, or list bytes, read and laid out on pages.
#pragma once

#include "gui/oli_pages.h"
#include "gui/oli_reader.h"

#include "support/files.h"

#include <gtest/gtest.h>

inline OLI_Pages Lay_Out_Fixture(const std::string& name)
{
    OLI_Document document;
    std::string error;
    EXPECT_EQ(Read_OLI_Document(Test_Data_Path(name).c_str(), &document, &error), 0) << error;
    OLI_Pages pages;
    Layout_OLI_Pages(document, "", &pages);
    return pages;
}

// List bytes read and laid out with the page head "Kopf".
inline OLI_Pages Lay_Out(const std::string& bytes)
{
    OLI_Document document;
    std::string error;
    EXPECT_EQ(Parse_OLI_Document(bytes, &document, &error), 0) << error;
    OLI_Pages pages;
    Layout_OLI_Pages(document, "Kopf", &pages);
    return pages;
}
