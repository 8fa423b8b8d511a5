// Test fixture of the versioned data file: a temporary file that the library writes and reads
// as its current file, with the raw bytes at hand.
#pragma once

#include "toolkit/message.h"
#include "toolkit/vdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

class Vdf_File_Test : public testing::Test {
protected:
    FILE *file = nullptr;
    void SetUp() override
    {
        file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        Set_Message_Mode(MESSAGE_MODE_GUI);
    }
    void TearDown() override
    {
        std::fclose(file);
        VDF_Read_File = VDF_Write_File = nullptr;
    }
    // A fresh empty file in place of the current one.
    void Reset()
    {
        std::fclose(file);
        file = std::tmpfile();
        ASSERT_NE(file, nullptr);
    }
    void Put_Bytes(const std::string &bytes)
    {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
    }
    std::string Bytes()
    {
        std::fflush(file);
        std::rewind(file);
        std::string bytes;
        for (int c; (c = std::fgetc(file)) != EOF;)
            bytes += static_cast<char>(c);
        std::rewind(file);
        return bytes;
    }
};
