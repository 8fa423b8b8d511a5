// Test helper of the material tests: a record block written to a temporary file and read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "support/files.h"

// Writes `record` with write, then reads the bytes into `back` with read; both must return `ok`
// (the block writers and readers of this folder differ in which value means success). Call it
// inside ASSERT_NO_FATAL_FAILURE so that a failed write or read ends the test.
template <typename Record, typename Write, typename Read>
void Write_And_Read_Back(Write write, Read read, const Record* record, Record* back, int ok)
{
  Text_File in(Written_Bytes([&](FILE* file) { ASSERT_EQ(write(file, record), ok); }));
  ASSERT_EQ(read(in.file, back), ok);
}
