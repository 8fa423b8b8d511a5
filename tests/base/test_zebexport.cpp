// Desktop exchange objects and their parameter lists: exact lines of the worked object,
// write-read round trips, keyed result records, and garbled or truncated files.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/zebexport.h"
#include "base/zebparam.h"
#include "support/files.h"

namespace {

// Binary mode keeps the bytes as they are stored. The result is null when the file is missing, so
// callers check it before reading, and they close it.
FILE* Open_Fixture(const char* name)
{
    return fopen(Test_Data_Path(name).c_str(), "rb");
}

// The cast holds only for objects of kind 1, whose data is a parameter record; an object of kind 0
// has no handler, so tests that read objects back check data first.
ZEBExport_Param_Data_Record* Data_Of(ZEBExport_Object_Record* object)
{
    return static_cast<ZEBExport_Param_Data_Record*>(object->data);
}

// The worked object: type 3, number 0, ID 7, "Stab 7", doubles 1.0 and 0.25, string "a",
// kind-1 handler with flags 0.
ZEBExport_Object_Record* Make_Worked_Object()
{
    ZEBExport_Object_Record* object = New_ZEBExport_Object(3, 0, 7, "Stab 7", 1, nullptr);
    const double doubles[2] = {1.0, 0.25};
    const char* strings[1] = {"a"};
    // Each of the three groups, ints, doubles and strings, gives its values first, its count third
    // and its target map last; without a map the values keep their order.
    Set_ZEBExport_Params_From(&object->params, nullptr, nullptr, 0, nullptr, doubles, nullptr, 2, nullptr, strings,
                              nullptr, 1, nullptr);
    return object;
}

// The bytes AE and AF frame each string. The literal is split between AE and "a" because a hex
// escape takes in every hex digit that follows, and "a" would become part of the number. The line
// "0 2 1" counts ints, doubles and strings; a group with count 0, here the ints, has no line of
// its own.
const char Worked_Object_Lines[] =
    "\n"
    "0x3 0 \xAEStab 7\xAF 7 0\n"
    "1\n"
    "0 2 1\n"
    " 1.000000e+00 2.500000e-01\n"
    "\xAE"
    "a\xAF\n"
    "0\n"
    "\n"
    "#DXP_OBJECT_EOD\n";

}  // namespace

// Compares the whole file, so a change in number format, blank lines or line order shows up here.
// File_Bytes returns the content from the first byte although writing left the position at the
// end.
TEST(ZEBExport, WorkedObjectLines)
{
    ZEBExport_Object_Record* object = Make_Worked_Object();
    FILE* f = tmpfile();
    ASSERT_EQ(1, Write_ZEBExport_Object(f, object));
    EXPECT_EQ(std::string(Worked_Object_Lines), File_Bytes(f));
    fclose(f);
    Free_ZEBExport_Object(object);
}

TEST(ZEBExport, WorkedObjectReadBack)
{
    FILE* f = File_With(Worked_Object_Lines);
    ZEBExport_Object_Record* object = Read_ZEBExport_Object(f);
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(3, object->base.type);
    EXPECT_EQ(0, object->base.number);
    EXPECT_EQ(7, object->base.id);
    EXPECT_STREQ("Stab 7", object->base.name);
    EXPECT_EQ(nullptr, object->base.comment);
    EXPECT_EQ(0, object->params.n_int);
    ASSERT_EQ(2, object->params.n_double);
    EXPECT_DOUBLE_EQ(0.25, object->params.doubles[1]);
    EXPECT_STREQ("a", Get_ZEBExport_Param_String(&object->params, 0));
    // The kind word 1 in the file selects the shared handler, so its address is compared, not a
    // copy of it.
    EXPECT_EQ(&ZEBExport_Param_Handler, object->handler);
    ASSERT_NE(nullptr, object->data);
    EXPECT_EQ(0, Data_Of(object)->flags);
    // The kind word is a plain 1 without the bit 0x10000000, so no long text follows and the
    // getter gives null.
    EXPECT_EQ(nullptr, Get_ZEBExport_Object_Text(object));
    Free_ZEBExport_Object(object);
    fclose(f);
}

TEST(ZEBExport, RoundTripOfFullObjects)
{
    std::string long_text(250, 'x');
    // The breaks at 10 and 120 cut the 250 characters into lines of 10, 109 and 129, so both the
    // breaks and long lines have to survive the file.
    long_text[10] = '\n';
    long_text[120] = '\n';
    // Quotes inside the name need to come back unchanged, as does the byte 84, which lies outside
    // ASCII.
    ZEBExport_Object_Record* first = New_ZEBExport_Object(3, 2, 11, "Tr\x84ger \"A\"", 1, nullptr);
    const int ints[3] = {-5, 0, 123456};
    const double doubles[3] = {-1.5e-7, 0.0, 2.75e8};
    // The null in the middle must still take up a slot in the file, or "drei" would move to index
    // 1. It reads back through the getter as an empty text.
    const char* strings[3] = {"eins", nullptr, "drei W\x94rter hier"};
    Set_ZEBExport_Params_From(&first->params, ints, nullptr, 3, nullptr, doubles, nullptr, 3, nullptr, strings,
                              nullptr, 3, nullptr);
    Set_ZEBExport_Object_Text(first, long_text.c_str());
    // The setter is given a heap copy and the test keeps no pointer to it.
    Set_ZEBExport_Base_Comment(strdup("Kommentar\nzweite Zeile"), &first->base);
    Data_Of(first)->flags = 1;
    const int data_ints[2] = {4, 5};
    const char* data_strings[1] = {"Daten"};
    // The handler data carries a parameter list of its own, separate from the list of the object;
    // both are filled here so that a mix-up of the two would show.
    Set_ZEBExport_Params_From(&Data_Of(first)->params, data_ints, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr,
                              data_strings, nullptr, 1, nullptr);
    // Kind 0 and no name: it reads back with a null handler and an empty name, not a null one.
    ZEBExport_Object_Record* second = New_ZEBExport_Object(9, 1, 2, nullptr, 0, nullptr);

    FILE* f = tmpfile();
    // The order matters for reading: header first, then the marker of block 3, its objects, and
    // the end of the same block.
    ASSERT_EQ(1, Write_ZEBExport_Header(f, nullptr));
    ASSERT_EQ(1, Write_ZEBExport_Block_Marker(f, 3));
    ASSERT_EQ(1, Write_ZEBExport_Object(f, first));
    ASSERT_EQ(1, Write_ZEBExport_Object(f, second));
    ASSERT_EQ(1, Write_ZEBExport_Block_End(f, 3));
    rewind(f);

    ZEBExport_Object_Record* header = Read_ZEBExport_Header(f);
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(1, header->base.number);
    EXPECT_STREQ("ZEBExportObject_Header", header->base.name);
    EXPECT_EQ(1, Get_ZEBExport_Param_Int(&header->params, 0));
    EXPECT_EQ(168, Get_ZEBExport_Param_Int(&header->params, 1));
    EXPECT_EQ(6, header->params.n_string);
    Free_ZEBExport_Object(header);

    // After the seek the next read gives the first object of the block, not the marker.
    ASSERT_EQ(1, Seek_ZEBExport_Block(f, 3, 1));
    ZEBExport_Object_Record* a = Read_ZEBExport_Object(f);
    ZEBExport_Object_Record* b = Read_ZEBExport_Object(f);
    // The end of a block is itself read as an object of type 1 with the block's number 3 and ID
    // -1, so a reader recognises the end by these fields and not by null.
    ZEBExport_Object_Record* end = Read_ZEBExport_Object(f);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    ASSERT_NE(nullptr, end);
    EXPECT_STREQ("Tr\x84ger \"A\"", a->base.name);
    EXPECT_STREQ("Kommentar\nzweite Zeile", a->base.comment);
    EXPECT_EQ(long_text, std::string(Get_ZEBExport_Object_Text(a)));
    ASSERT_EQ(3, a->params.n_int);
    EXPECT_EQ(-5, a->params.ints[0]);
    EXPECT_EQ(123456, a->params.ints[2]);
    EXPECT_DOUBLE_EQ(-1.5e-7, a->params.doubles[0]);
    EXPECT_DOUBLE_EQ(2.75e8, a->params.doubles[2]);
    EXPECT_STREQ("eins", Get_ZEBExport_Param_String(&a->params, 0));
    EXPECT_STREQ("", Get_ZEBExport_Param_String(&a->params, 1));
    EXPECT_STREQ("drei W\x94rter hier", Get_ZEBExport_Param_String(&a->params, 2));
    ASSERT_NE(nullptr, a->data);
    EXPECT_EQ(1, Data_Of(a)->flags);
    EXPECT_EQ(5, Get_ZEBExport_Param_Int(&Data_Of(a)->params, 1));
    EXPECT_STREQ("Daten", Get_ZEBExport_Param_String(&Data_Of(a)->params, 0));

    EXPECT_EQ(9, b->base.type);
    EXPECT_STREQ("", b->base.name);
    EXPECT_EQ(nullptr, b->handler);
    EXPECT_EQ(1, end->base.type);
    EXPECT_EQ(3, end->base.number);
    EXPECT_EQ(-1, end->base.id);

    Ptr_Array_Record* list = New_Ptr_Array(0);
    Set_Ptr_Array_Item(list, 0, a);
    Set_Ptr_Array_Item(list, 1, b);
    // The key holds the ID first and the type second: {2, 9} is the object of type 9 with ID 2.
    // Find_ZEBExport_Obj takes the same two in the opposite order.
    const int key[2] = {2, 9};
    EXPECT_EQ(b, Find_ZEBExportParam_Obj(key, list));
    EXPECT_EQ(a, Find_ZEBExport_Obj(3, 11, list));
    // The 2 is the number of object a, while its ID is 11; a search must not mistake one for the
    // other.
    EXPECT_EQ(nullptr, Find_ZEBExport_Obj(3, 2, list));
    const int missing[2] = {99, 3};
    // Only the failing search is captured, since it reports the missing key on standard output.
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, Find_ZEBExportParam_Obj(missing, list));
    EXPECT_EQ("Find_ZEBExportParam_Obj: (type=3, ID=99) nicht gefunden\n", testing::internal::GetCapturedStdout());
    // Only the array goes here; the objects in it stay valid and are freed one by one below.
    Free_Ptr_Array(list);

    for (ZEBExport_Object_Record* o : {first, second, a, b, end})
        Free_ZEBExport_Object(o);
    fclose(f);
}

TEST(ZEBExport, BlockEndAndKindWordLines)
{
    FILE* f = tmpfile();
    ASSERT_EQ(1, Write_ZEBExport_Block_End(f, 3));
    // The literal is split after AE because the E of "End" is a hex digit. The end object has kind
    // word 0 and three zero counts, and no closing EOD line.
    EXPECT_EQ("\n0x1 3 \xAE" "End_Of_ZEBExportBlock\xAF -1 0\n0\n0 0 0\n", File_Bytes(f));
    fclose(f);

    // Long text and kind 1: kind word 0x10000001, long text before the handler data.
    ZEBExport_Object_Record* object = New_ZEBExport_Object(4, 0, 1, "R", 1, nullptr);
    // Even an empty text counts as set: it puts the long text bit into the kind word and its own
    // lines into the file.
    Set_ZEBExport_Object_Text(object, "");
    f = tmpfile();
    ASSERT_EQ(1, Write_ZEBExport_Object(f, object));
    // 268435457 is 0x10000000 for the long text, 268435456, plus the kind 1.
    EXPECT_EQ("\n0x4 0 \xAER\xAF 1 0\n268435457\n0 0 0\nTXB0\n#DXP_OBJECT_EOC\n0\n\n#DXP_OBJECT_EOD\n", File_Bytes(f));
    rewind(f);
    ZEBExport_Object_Record* back = Read_ZEBExport_Object(f);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(nullptr, Get_ZEBExport_Object_Text(back));  // an empty long text reads as none
    EXPECT_NE(nullptr, back->data);
    Free_ZEBExport_Object(back);
    Free_ZEBExport_Object(object);
    fclose(f);

    EXPECT_STREQ("#DXP_PARAM", Get_ZEBExport_Block_Name(4));
    // A number without a name gets a placeholder text instead of null, so the result can be
    // printed as it is.
    EXPECT_STREQ("#DXP_??????", Get_ZEBExport_Block_Name(5));
}

TEST(ZEBExport, BaseLineVariants)
{
    // The type follows the C prefixes: "3" is decimal, "010" octal and so 8, "0x1f" hexadecimal
    // and so 31. The last line ends after the name; it is still accepted and its ID becomes 0.
    struct Case {
        const char* line;
        int type;
        int id;
    } cases[] = {{"3 0 \xAEX\xAF 5 0\n", 3, 5}, {"010 0 \xAEX\xAF 5 0\n", 8, 5}, {"0x1f 0 \xAEX\xAF\n", 31, 0}};
    for (const Case& c : cases) {
        FILE* f = File_With(c.line);
        // The record is not initialised, so the reader has to set its fields before they are
        // compared and freed.
        ZEBExport_Base_Record base;
        ASSERT_EQ(1, Read_ZEBExport_Base(f, &base)) << c.line;
        EXPECT_EQ(c.type, base.type);
        EXPECT_EQ(c.id, base.id);
        Free_ZEBExport_Base(&base);
        fclose(f);
    }
    // A name of 300 characters keeps 199; the fields after it are still read.
    std::string line = "0x3 1 \xAE" + std::string(300, 'n') + "\xAF 42 0\n";
    FILE* f = File_With(line);
    ZEBExport_Base_Record base;
    ASSERT_EQ(1, Read_ZEBExport_Base(f, &base));
    EXPECT_EQ(199u, strlen(base.name));
    EXPECT_EQ(42, base.id);
    Free_ZEBExport_Base(&base);
    fclose(f);
}

TEST(ZEBExport, GarbledAndTruncatedFilesFail)
{
    const char* fixtures[] = {"dxp_truncated_doubles.txt", "dxp_huge_count.txt", "dxp_no_base.txt",
                              "dxp_truncated_strings.txt", "dxp_negative_count.txt"};
    for (const char* name : fixtures) {
        FILE* f = Open_Fixture(name);
        // A missing fixture stops the test here, so that a null object below can only mean refused
        // content.
        ASSERT_NE(nullptr, f) << name;
        EXPECT_EQ(nullptr, Read_ZEBExport_Object(f)) << name;
        fclose(f);
    }
    // Every prefix of a good object either fails or reads, but never crashes.
    std::string good = Worked_Object_Lines;
    // The lengths run from 0 to one less than the whole text, which WorkedObjectReadBack covers. A
    // failed read passes null on to Free_ZEBExport_Object, which has to accept it.
    for (size_t n = 0; n < good.size(); n++) {
        FILE* f = File_With(good.substr(0, n));
        Free_ZEBExport_Object(Read_ZEBExport_Object(f));
        fclose(f);
    }
}

TEST(ZEBExport, HugeTextBlockLengthIsRefused)
{
    FILE* f = Open_Fixture("dxp_huge_text.txt");
    ASSERT_NE(nullptr, f);
    ZEBExport_Object_Record* object = Read_ZEBExport_Object(f);
    ASSERT_NE(nullptr, object);  // the long text is optional: the object stays
    EXPECT_EQ(nullptr, Get_ZEBExport_Object_Text(object));
    Free_ZEBExport_Object(object);
    fclose(f);
}

TEST(ZEBExport, HeaderRefusesOtherTypes)
{
    FILE* f = File_With(Worked_Object_Lines);
    // The worked object is well formed but has type 3, while a header has type 2.
    EXPECT_EQ(nullptr, Read_ZEBExport_Header(f));
    fclose(f);
}

TEST(ZEBExport, HeaderListIsBroughtToThreeIntsAndSixStrings)
{
    // A header with 1 int, 2 doubles and 1 string: ints padded with 0, doubles dropped,
    // strings padded with empty slots.
    FILE* f = File_With("\n0x2 1 \xAE" "ZEBExportObject_Header\xAF 0 0\n0\n1 2 1\n 1\n 1.5 2.5\n\xAE" "datei\xAF\n");
    ZEBExport_Object_Record* header = Read_ZEBExport_Header(f);
    ASSERT_NE(nullptr, header);
    ASSERT_EQ(3, header->params.n_int);
    // The value from the file keeps index 0; indices 1 and 2 are the padding.
    EXPECT_EQ(1, header->params.ints[0]);
    EXPECT_EQ(0, header->params.ints[2]);
    EXPECT_EQ(0, header->params.n_double);
    // With the doubles dropped the array pointer is null as well, not just the count 0.
    EXPECT_EQ(nullptr, header->params.doubles);
    ASSERT_EQ(6, header->params.n_string);
    EXPECT_STREQ("datei", header->params.strings[0]);
    // Padded slots hold null in the array itself; only Get_ZEBExport_Param_String turns null into
    // an empty text.
    EXPECT_EQ(nullptr, header->params.strings[5]);
    Free_ZEBExport_Object(header);
    fclose(f);
}

TEST(ZEBExportParams, ResizeAndStrings)
{
    ZEBExport_Param_Record list;
    // The record on the stack has no defined content until this call makes it an empty list.
    Init_ZEBExport_Params(&list);
    const char* strings[3] = {"a", "b", "c"};
    Set_ZEBExport_Params_From(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, strings, nullptr, 3,
                              nullptr);
    // Shrinking to one string gives up "b" and "c"; growing back to three brings null slots, not
    // the old texts.
    ASSERT_EQ(1, Resize_ZEBExport_Params(&list, 0, 0, 1));
    ASSERT_EQ(1, Resize_ZEBExport_Params(&list, 0, 0, 3));
    EXPECT_STREQ("a", list.strings[0]);
    EXPECT_EQ(nullptr, list.strings[1]);
    EXPECT_EQ(nullptr, list.strings[2]);
    // Index 3 is one past the last slot and gives an empty text instead of reading beyond the
    // array.
    EXPECT_STREQ("", Get_ZEBExport_Param_String(&list, 3));
    EXPECT_EQ(1, Has_ZEBExport_Param_Values(&list));
    // Clearing removes the values but keeps the slots: the count stays 3 although no value is
    // left.
    Clear_ZEBExport_Params_Values(&list);
    EXPECT_EQ(0, Has_ZEBExport_Param_Values(&list));
    EXPECT_EQ(3, list.n_string);

    FILE* f = tmpfile();
    ASSERT_EQ(1, Resize_ZEBExport_Params(&list, 0, 0, 2));
    ASSERT_EQ(1, Write_ZEBExport_Params(f, &list));
    // Null slots are written as empty frames, so the number of strings in the file agrees with the
    // 2 in its count line.
    EXPECT_EQ("0 0 2\n\xAE\xAF\n\xAE\xAF\n", File_Bytes(f));
    fclose(f);
    Free_ZEBExport_Params(&list);
    EXPECT_EQ(nullptr, list.strings);
}

TEST(ZEBExportParams, TargetMapAndGather)
{
    ZEBExport_Param_Record list;
    Init_ZEBExport_Params(&list);
    const double source[2] = {7.5, 8.5};
    // Entry i tells where value i goes: 7.5 to index 4, which stretches the list to 5 doubles with
    // zeros before it, and -1 drops 8.5.
    const int target[2] = {4, -1};
    ASSERT_EQ(1, Set_ZEBExport_Params_From(&list, nullptr, nullptr, 0, nullptr, source, nullptr, 2, target, nullptr,
                                           nullptr, 0, nullptr));
    ASSERT_EQ(5, list.n_double);
    EXPECT_DOUBLE_EQ(0.0, list.doubles[0]);
    EXPECT_DOUBLE_EQ(7.5, list.doubles[4]);

    double out[7];
    const double defaults[7] = {1, 2, 3, 4, 5, 6, 7};
    // Filled with 9 beforehand so that the zeros expected below must have been written by the
    // call.
    int iout[2] = {9, 9};
    const char* sout[1];
    // The list holds 5 doubles and 7 are asked for: indices 0 to 4 come from the list, 5 and 6
    // from the defaults. Ints and strings have neither values nor defaults here and become 0 and
    // an empty text.
    Get_ZEBExport_Params_Into(&list, iout, nullptr, 2, out, defaults, 7, sout, nullptr, 1);
    EXPECT_EQ(0, iout[0]);
    EXPECT_DOUBLE_EQ(7.5, out[4]);
    EXPECT_DOUBLE_EQ(6.0, out[5]);
    EXPECT_STREQ("", sout[0]);

    ZEBExport_Param_Record copy;
    Init_ZEBExport_Params(&copy);
    ASSERT_EQ(1, Copy_ZEBExport_Params(&copy, &list));
    EXPECT_EQ(5, copy.n_double);
    // A null source is no failure: it empties the target, which held 5 doubles.
    ASSERT_EQ(1, Copy_ZEBExport_Params(&copy, nullptr));
    EXPECT_EQ(0, copy.n_double);
    Free_ZEBExport_Params(&list);
}

TEST(ZEBExportParams, ReadingShortLists)
{
    ZEBExport_Param_Record list;
    FILE* f = File_With("0 5 0\n 1 2 3\n");
    // Five doubles are announced and three are there, so the list fails. It is still passed to
    // Free_ZEBExport_Params, which has to cope with a list read only in part.
    EXPECT_EQ(0, Read_ZEBExport_Params(f, 0, 0, 0, &list, 1));
    Free_ZEBExport_Params(&list);
    fclose(f);

    // Two strings announced, one framed: the second is read from the next non-blank character.
    f = File_With("0 0 2\n\xAEone\xAF\nx\n");
    EXPECT_EQ(1, Read_ZEBExport_Params(f, 0, 0, 0, &list, 1));
    EXPECT_STREQ("one", list.strings[0]);
    // The unframed "x" does not become the value; the slot holds an empty text and the read still
    // succeeds.
    EXPECT_STREQ("", list.strings[1]);
    Free_ZEBExport_Params(&list);
    fclose(f);

    // A value whose word is no decimal number in range fails the list, where fscanf would take
    // "nan" and "inf" as they stand, "0x1p3" as 8, "1e" as 1 and "2.5x" as 2.5.
    const char* garbled[] = {"0 2 0\n 1.0 nan\n", "0 2 0\n inf 1.0\n", "0 1 0\n 0x1p3\n", "0 1 0\n 1e\n",
                             "0 1 0\n 2.5x\n", "0 1 0\n 1e999\n", "1 0 0\n 2147483648\n", "1 0 0\n 7.5\n"};
    for (const char* text : garbled) {
        f = File_With(text);
        EXPECT_EQ(0, Read_ZEBExport_Params(f, 0, 0, 0, &list, 1)) << text;
        Free_ZEBExport_Params(&list);
        fclose(f);
    }
    // Forms that must stay readable beside the refused ones: the smallest int, a leading plus sign
    // and exponents of either sign. The refused 2147483648 above is one more than the largest int.
    f = File_With("2 2 0\n -2147483648 +7\n -1.5e-3 2.500000e+02\n");
    ASSERT_EQ(1, Read_ZEBExport_Params(f, 0, 0, 0, &list, 1));
    EXPECT_EQ(INT_MIN, list.ints[0]);
    EXPECT_EQ(7, list.ints[1]);
    EXPECT_DOUBLE_EQ(-0.0015, list.doubles[0]);
    EXPECT_DOUBLE_EQ(250.0, list.doubles[1]);
    Free_ZEBExport_Params(&list);
    fclose(f);

    // Fixed sizes: values beyond them are read and dropped.
    f = File_With("3\n 1 2 3\n");  // counts with a negative argument are not in the file
    // A size of 1 fixes the ints, so of 1, 2 and 3 only the first is kept. The sizes of 0 in the
    // calls above leave the count to the file.
    EXPECT_EQ(1, Read_ZEBExport_Params(f, 1, -1, -1, &list, 0));
    EXPECT_EQ(1, list.n_int);
    EXPECT_EQ(1, list.ints[0]);
    Free_ZEBExport_Params(&list);
    fclose(f);
}

TEST(ZEBExportResult, KeyLines)
{
    // Missing parts are filled with -1 and are no error, and an eighth part is ignored. A wrong
    // separator fails the line but keeps the part read before it: "1,2" leaves 1 in front.
    struct Case {
        const char* line;
        int ok;
        int key[7];
    } cases[] = {
        {"1|2|3\n", 1, {1, 2, 3, -1, -1, -1, -1}},
        {"1,2\n", 0, {1, -1, -1, -1, -1, -1, -1}},
        {"1|2|3|4|5|6|7|8\n", 1, {1, 2, 3, 4, 5, 6, 7}},
        {"x\n", 0, {-1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        FILE* f = File_With(c.line);
        // Left without values, so each -1 found below comes from the reader.
        int key[7];
        EXPECT_EQ(c.ok, Read_ZEBExport_Result_Key(f, key)) << c.line;
        for (int i = 0; i < 7; i++)
            EXPECT_EQ(c.key[i], key[i]) << c.line << i;
        fclose(f);
    }
}

TEST(ZEBExportResult, WriteFilterRead)
{
    ZEBExport_Result_Record* first = New_ZEBExport_Result();
    ZEBExport_Result_Record* second = New_ZEBExport_Result();
    // The last of the seven parts, index 6, selects the value table by which the doubles of a
    // record are looked up.
    const int key1[7] = {3, 12, -1, -1, -1, -1, 0};
    const int key2[7] = {4, 12, -1, -1, -1, -1, 2};
    memcpy(first->key, key1, sizeof key1);
    memcpy(second->key, key2, sizeof key2);
    Resize_ZEBExport_Result_Params(first, 0, 2, 0);
    first->params.doubles[1] = 5.5;
    // 13 doubles reach up to index 12, where the value with ID 24 has its place.
    Resize_ZEBExport_Keyed_Params(second, 1, 13, 0);
    second->params.ints[0] = 77;
    second->params.doubles[12] = 0.8;
    second->params.doubles[6] = -3.0;

    FILE* f = tmpfile();
    ASSERT_EQ(1, Write_ZEBExport_Result(f, first));
    ASSERT_EQ(1, Write_ZEBExport_Result(f, second));
    std::string text = File_Bytes(f);
    // Position 0 means that the file begins with these lines; the rest of the text is not
    // compared.
    EXPECT_EQ(0u, text.find("\n<DXP\n3|12|-1|-1|-1|-1|0\n0 2 0\n"));

    rewind(f);
    ZEBExport_Result_Record* read = New_ZEBExport_Result();
    // A -1 matches any part, so only the first part counts: the record with 3 is passed over and
    // the one with 4 is read.
    const int filter[7] = {4, -1, -1, -1, -1, -1, -1};
    ASSERT_EQ(1, Read_ZEBExport_Result(f, filter, read));
    EXPECT_EQ(4, read->key[0]);
    EXPECT_DOUBLE_EQ(0.8, Get_ZEBExport_Result_Kmod(read));
    EXPECT_EQ(77, Get_ZEBExport_Result_First_Int(read));
    // These are value IDs, not indices: 6 stands at index 6 of the table and 24 at index 12.
    const int ids[3] = {6, 24, 12};
    double values[3];
    EXPECT_EQ(1, Get_ZEBExport_Result_Values(read, ids, 3, values));
    EXPECT_DOUBLE_EQ(-3.0, values[0]);
    EXPECT_DOUBLE_EQ(0.8, values[1]);
    EXPECT_DOUBLE_EQ(0.0, values[2]);  // a node value is not in the member table
    // Both records have been passed, so even a read without a filter finds nothing more.
    EXPECT_EQ(0, Read_ZEBExport_Result(f, nullptr, read));

    rewind(f);
    const int all[7] = {-1, -1, -1, -1, -1, -1, -1};
    // The same record is filled again; the key and doubles of the earlier read are replaced.
    ASSERT_EQ(1, Read_ZEBExport_Result(f, all, read));
    EXPECT_EQ(3, read->key[0]);
    // This record has only 2 doubles, so index 12 does not exist and the result is 0 instead of a
    // value from beyond the array.
    EXPECT_DOUBLE_EQ(0.0, Get_ZEBExport_Result_Kmod(read));
    EXPECT_DOUBLE_EQ(5.5, Get_ZEBExport_Result_Double(read, 1));
    fclose(f);

    EXPECT_EQ(nullptr, Get_ZEBExport_Value_Table(4));
    EXPECT_EQ(12, Find_ZEBExport_Value_Index(Get_ZEBExport_Value_Table(0), 24));
    // Index 12 exists in this table but ID 12 does not, which shows that the search goes by ID.
    EXPECT_EQ(-1, Find_ZEBExport_Value_Index(Get_ZEBExport_Value_Table(0), 12));
    EXPECT_STREQ("APs", Find_ZEBExport_Value_Entry(Get_ZEBExport_Value_Table(3), 19)->name);
    EXPECT_STREQ("", Get_ZEBExport_Result_String(nullptr, 0));
    // The parts have indices 0 to 6; 7 is just outside and gives 0.
    EXPECT_EQ(0, Get_ZEBExport_Result_Key(key1, 7));
    EXPECT_EQ(1, Match_ZEBExport_Result_Key(key1, nullptr));
    // No key never matches, not even a filter that accepts any part, whereas no filter above
    // matches a given key.
    EXPECT_EQ(0, Match_ZEBExport_Result_Key(nullptr, all));

    // No table belongs to 9, so the lookup fails as a whole. The array still held -3.0 from the
    // earlier call, so the 0 shows that it is cleared on failure too.
    read->key[6] = 9;
    EXPECT_EQ(0, Get_ZEBExport_Result_Values(read, ids, 3, values));
    EXPECT_DOUBLE_EQ(0.0, values[0]);

    Free_ZEBExport_Result(first);
    Free_ZEBExport_Result(second);
    Free_ZEBExport_Result(read);
}
