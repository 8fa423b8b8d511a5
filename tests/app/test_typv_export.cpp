// Joint export of the typed connection: the file in TEMP, the joint record with the annex name,
// overwriting, a failed write that keeps the last good file, and the messages.
#include "typv_fixture.h"

#include <filesystem>

#include "app/typv_export.h"
#include "support/file_limits.h"
#include "support/files.h"

namespace {
using Export = TypV_Test;

TEST_F(Export, WritesTheJointIntoTemp)
{
    const std::string temp = Scratch_Path("export");
    std::filesystem::create_directories(temp);
    setenv("TEMP", temp.c_str(), 1);
    const std::string path = temp + "/V6-RO3VU#export.dat";
    std::filesystem::remove(path);
    Choose_Row(10049);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Export_TypV_IM_File_Of(&record), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Die Daten wurden exportiert."), std::string::npos);
    const std::string first = Read_File(path);
    EXPECT_EQ(first.rfind(" 18\n", 0), 0u);                       // joint record version 18
    EXPECT_NE(first.find("ACTIV_NADNAME"), std::string::npos);
    EXPECT_NE(first.find("IPE300"), std::string::npos);
    // A second export overwrites; a record without a row exports the default joint.
    Clear_TypV_IM_Row(&record.row);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Export_TypV_IM_File_Of(&record), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_NE(Read_File(path), first);
    EXPECT_FALSE(std::filesystem::exists(path + "~"));
}

TEST_F(Export, FailuresAreReported)
{
    unsetenv("TEMP");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Export_TypV_IM_File_Of(&record), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Die Daten können nicht exportiert werden!"),
              std::string::npos);
    setenv("TEMP", Scratch_Path("no/such/dir").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Export_TypV_IM_File_Of(&record), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Fehler bei der Dateiöffnung"), std::string::npos);
    // A full disk: the last good export file stays.
    {
        const std::string temp = Scratch_Path("export_full");
        std::filesystem::create_directories(temp);
        Write_File(temp + "/V6-RO3VU#export.dat", "last good\n");
        setenv("TEMP", temp.c_str(), 1);
        Choose_Row(10049);
        testing::internal::CaptureStderr();
        {
            const File_Size_Limit full(64);
            EXPECT_EQ(Export_TypV_IM_File_Of(&record), 3);
        }
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Fehler beim Schreiben"), std::string::npos);
        EXPECT_EQ(Read_File(temp + "/V6-RO3VU#export.dat"), "last good\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp), std::filesystem::directory_iterator()), 1);
    }
    unsetenv("TEMP");
}
}
