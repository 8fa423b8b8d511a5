// Test helper of the material tests: an output list in a temporary file whose bytes
// (cp850, with the list's escapes) are read back after the paragraph is closed.
#pragma once

#include <cstdio>
#include <string>

#include "base/oli.h"

struct List_Capture {
  FILE* file = std::tmpfile();
  List_Capture() = default;
  List_Capture(const List_Capture&) = delete;
  List_Capture& operator=(const List_Capture&) = delete;
  ~List_Capture() {
    if (file != nullptr) std::fclose(file);
  }
  std::string Text() {
    End_OLI_Paragraph(file);
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    return text;
  }
};

// A text file of the test data folder, or of the scratch directory.
inline std::string Test_Data_Path(const char* name) { return std::string(TEST_DATA_DIR) + "/" + name; }
