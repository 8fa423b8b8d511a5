// Desktop exchange objects: writing and reading "#DXP_" objects with base line, comment,
// parameter list, long text and kind-1 handler data; header and block-end objects; search.
#include "base/zebexport.h"

#include <cstdlib>
#include <cstring>

#include "base/quoted.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "base/zeb_mem.h"
#include "gui/zeb.h"
#include "base/text_block.h"

#define ZEB_MEM_HERE __FILE__, __LINE__, "null"

namespace {

constexpr int NAME_BUFFER = 200;  // at most 199 characters of a name survive reading
constexpr int PARAM_DATA_LIST_FOLLOWS = 0x1;

const char* const Block_Names[5] = {"#DXP_??????", "#DXP_HEADER", "#DXP_EINWNCHW", "#DXP_OBJECTS", "#DXP_PARAM"};

ZEB_Stdio_Functions* Io()
{
    return Get_ZEB_Stdio();
}

char* Copy_Name(const char* name)
{
    return name == nullptr ? nullptr : Strdup_ZEB_Mem(ZEB_MEM_HERE, name);
}

int Handler_Kind(const ZEBExport_Object_Record* object)
{
    return object->handler != nullptr ? object->handler->kind : 0;
}

}  // namespace

const ZEBExport_Handler_Record ZEBExport_Param_Handler = {
    1, New_ZEBExport_Param_Data, Free_ZEBExport_Param_Data, Read_ZEBExport_Param_Data, Write_ZEBExport_Param_Data};

// ---- base records --------------------------------------------------------------------------

int Init_ZEBExport_Base(ZEBExport_Base_Record* base)
{
    if (base == nullptr)
        return 0;
    memset(base, 0, sizeof *base);
    return 1;
}

int Set_ZEBExport_Base(int type, int number, int id, const char* name, ZEBExport_Base_Record* base)
{
    if (base == nullptr)
        return 0;
    base->type = type;
    base->number = number;
    base->id = id;
    Free_ZEB_Mem(ZEB_MEM_HERE, base->name);
    base->name = Copy_Name(name);
    return name == nullptr || base->name != nullptr;
}

void Free_ZEBExport_Base(ZEBExport_Base_Record* base)
{
    if (base == nullptr)
        return;
    Free_ZEB_Mem(ZEB_MEM_HERE, base->name);
    Free_ZEB_Mem(ZEB_MEM_HERE, base->comment);
    base->name = nullptr;
    base->comment = nullptr;
}

int Set_ZEBExport_Base_Comment(char* comment, ZEBExport_Base_Record* base)
{
    if (base == nullptr)
        return 0;
    Free_ZEB_Mem(ZEB_MEM_HERE, base->comment);
    base->comment = comment;
    return 1;
}

int Write_ZEBExport_Base(FILE* file, const ZEBExport_Base_Record* base)
{
    if (file == nullptr || base == nullptr)
        return 0;
    int has_comment = base->comment != nullptr;
    if (Io()->fprintf(file, "0x%x %d \xAE%s\xAF %d %d\n", static_cast<unsigned>(base->type), base->number,
                      base->name != nullptr ? base->name : "", base->id, has_comment) < 0)
        return 0;
    if (!has_comment)
        return 1;
    if (Write_TXB_Text_Block(file, base->comment) != 0)
        return 0;
    return Io()->fprintf(file, "#EOC\n") >= 0;
}

int Read_ZEBExport_Base(FILE* file, ZEBExport_Base_Record* base)
{
    if (file == nullptr || base == nullptr)
        return 0;
    Init_ZEBExport_Base(base);
    if (fscanf(file, " %i%d", &base->type, &base->number) != 2)
        return 0;
    char name[NAME_BUFFER];
    if (Read_Delimited_String(file, name, sizeof name, Quoted_Open_Byte, Quoted_Close_Byte) < 0)
        return 0;
    int rest[2];
    Read_Line_Ints(file, rest, 2);
    base->id = rest[0];
    base->name = Copy_Name(name);
    if (base->name == nullptr)
        return 0;
    if (rest[1] & 1) {
        base->comment = Read_TXB_Text_Block(file);
        Seek_File_Marker(file, "#EOC", 0);
    }
    return 1;
}

// ---- handler of kind 1 ---------------------------------------------------------------------

void* New_ZEBExport_Param_Data(ZEBExport_Object_Record* object)
{
    if (object == nullptr)
        return nullptr;
    return Calloc_ZEB_Mem(ZEB_MEM_HERE, 1, sizeof(ZEBExport_Param_Data_Record));
}

int Write_ZEBExport_Param_Data(FILE* file, const void* data, const ZEBExport_Handler_Record*)
{
    if (file == nullptr || data == nullptr)
        return 0;
    const auto* record = static_cast<const ZEBExport_Param_Data_Record*>(data);
    if (Io()->fprintf(file, "%d\n", record->flags) < 0)
        return 0;
    if (record->flags & PARAM_DATA_LIST_FOLLOWS)
        return Write_ZEBExport_Params(file, &record->params);
    return 1;
}

void* Read_ZEBExport_Param_Data(FILE* file, ZEBExport_Object_Record* object)
{
    if (file == nullptr || object == nullptr)
        return nullptr;
    auto* record = static_cast<ZEBExport_Param_Data_Record*>(New_ZEBExport_Param_Data(object));
    if (record == nullptr)
        return nullptr;
    if (fscanf(file, " %d", &record->flags) != 1 ||
        ((record->flags & PARAM_DATA_LIST_FOLLOWS) && !Read_ZEBExport_Params(file, 0, 0, 0, &record->params, 1))) {
        Free_ZEBExport_Param_Data(record, &ZEBExport_Param_Handler);
        return nullptr;
    }
    return record;
}

void Free_ZEBExport_Param_Data(void* data, const ZEBExport_Handler_Record*)
{
    if (data == nullptr)
        return;
    Free_ZEBExport_Params(&static_cast<ZEBExport_Param_Data_Record*>(data)->params);
    Free_ZEB_Mem(ZEB_MEM_HERE, data);
}

// ---- objects -------------------------------------------------------------------------------

ZEBExport_Object_Record* New_ZEBExport_Object(int type, int number, int id, const char* name, int handler_kind,
                                              void* data)
{
    auto* object = static_cast<ZEBExport_Object_Record*>(Calloc_ZEB_Mem(ZEB_MEM_HERE, 1, sizeof(ZEBExport_Object_Record)));
    if (object == nullptr)
        return nullptr;
    if (!Set_ZEBExport_Base(type, number, id, name, &object->base)) {
        Free_ZEBExport_Object(object);
        return nullptr;
    }
    object->data = data;
    if (handler_kind == 1) {
        object->handler = &ZEBExport_Param_Handler;
        if (data == nullptr)
            object->data = object->handler->create(object);
        if (object->data == nullptr) {
            Free_ZEBExport_Object(object);
            return nullptr;
        }
    }
    return object;
}

void Free_ZEBExport_Object(ZEBExport_Object_Record* object)
{
    if (object == nullptr)
        return;
    if (object->handler != nullptr && object->handler->free != nullptr)
        object->handler->free(object->data, object->handler);
    Free_ZEBExport_Base(&object->base);
    Free_ZEBExport_Params(&object->params);
    Free_ZEB_Mem(ZEB_MEM_HERE, object->long_text);
    Free_ZEB_Mem(ZEB_MEM_HERE, object);
}

int Set_ZEBExport_Object_Text(ZEBExport_Object_Record* object, const char* text)
{
    if (object == nullptr)
        return 0;
    Free_ZEB_Mem(ZEB_MEM_HERE, object->long_text);
    object->long_text = nullptr;
    if (text == nullptr)
        return 1;
    object->long_text = Strdup_ZEB_Mem(ZEB_MEM_HERE, text);
    return object->long_text != nullptr;
}

const char* Get_ZEBExport_Object_Text(const ZEBExport_Object_Record* object)
{
    return object != nullptr ? object->long_text : nullptr;
}

int Write_ZEBExport_Object_Body(FILE* file, const ZEBExport_Object_Record* object)
{
    if (file == nullptr || object == nullptr)
        return 0;
    if (!Write_ZEBExport_Params(file, &object->params))
        return 0;
    if (object->long_text != nullptr) {
        if (Write_TXB_Text_Block(file, object->long_text) != 0 || Io()->fprintf(file, "#DXP_OBJECT_EOC\n") < 0)
            return 0;
    }
    if (object->handler != nullptr && object->handler->write != nullptr &&
        !object->handler->write(file, object->data, object->handler))
        return 0;
    if (Handler_Kind(object) != 0 && Io()->fprintf(file, "\n#DXP_OBJECT_EOD\n") < 0)
        return 0;
    return 1;
}

int Write_ZEBExport_Object(FILE* file, const ZEBExport_Object_Record* object)
{
    if (file == nullptr || object == nullptr)
        return 0;
    if (Io()->fprintf(file, "\n") < 0 || !Write_ZEBExport_Base(file, &object->base))
        return 0;
    int kind_word = Handler_Kind(object);
    if (object->long_text != nullptr)
        kind_word |= ZEBEXPORT_LONG_TEXT_BIT;
    if (Io()->fprintf(file, "%d\n", kind_word) < 0)
        return 0;
    return Write_ZEBExport_Object_Body(file, object);
}

ZEBExport_Object_Record* Read_ZEBExport_Object(FILE* file)
{
    if (file == nullptr)
        return nullptr;
    auto* object = static_cast<ZEBExport_Object_Record*>(Calloc_ZEB_Mem(ZEB_MEM_HERE, 1, sizeof(ZEBExport_Object_Record)));
    if (object == nullptr)
        return nullptr;
    int kind = 0;
    if (!Read_ZEBExport_Base(file, &object->base) || fscanf(file, " %d", &kind) != 1) {
        Free_ZEBExport_Object(object);
        return nullptr;
    }
    int long_text = (kind & ZEBEXPORT_LONG_TEXT_BIT) != 0;
    kind &= ~ZEBEXPORT_LONG_TEXT_BIT;
    if (!Read_ZEBExport_Params(file, 0, 0, 0, &object->params, 1)) {
        Free_ZEBExport_Object(object);
        return nullptr;
    }
    if (long_text) {
        object->long_text = Read_TXB_Text_Block(file);
        Seek_File_Marker(file, "#DXP_OBJECT_EOC", 0);
    }
    if (kind == 1) {
        object->handler = &ZEBExport_Param_Handler;
        object->data = object->handler->read(file, object);
    }
    if (kind != 0)
        Seek_File_Marker(file, "#DXP_OBJECT_EOD", 0);
    return object;
}

// ---- header and blocks ---------------------------------------------------------------------

ZEBExport_Object_Record* New_ZEBExport_Header()
{
    ZEBExport_Object_Record* header =
        New_ZEBExport_Object(ZEBEXPORT_TYPE_HEADER, 1, 0, "ZEBExportObject_Header", 0, nullptr);
    if (header == nullptr)
        return nullptr;
    const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    const char* const strings[6] = {CurOb_Filername(),    CurOb_Basicname(),     CurOb_Suffixname(),
                                    CurOb_Programname(),  CurOb_Programstring(), CurOb_Versionstring()};
    if (!Set_ZEBExport_Params_From(&header->params, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, strings,
                                   nullptr, 6, nullptr)) {
        Free_ZEBExport_Object(header);
        return nullptr;
    }
    return header;
}

int Write_ZEBExport_Header(FILE* file, const ZEBExport_Object_Record* header)
{
    if (file == nullptr)
        return 0;
    if (header != nullptr)
        return Write_ZEBExport_Object(file, header);
    ZEBExport_Object_Record* own = New_ZEBExport_Header();
    if (own == nullptr)
        return 0;
    int ok = Write_ZEBExport_Object(file, own);
    Free_ZEBExport_Object(own);
    return ok;
}

ZEBExport_Object_Record* Read_ZEBExport_Header(FILE* file)
{
    ZEBExport_Object_Record* object = Read_ZEBExport_Object(file);
    if (object == nullptr)
        return nullptr;
    if (object->base.type != ZEBEXPORT_TYPE_HEADER || !Resize_ZEBExport_Params(&object->params, 3, 0, 6)) {
        Free_ZEBExport_Object(object);
        return nullptr;
    }
    return object;
}

const char* Get_ZEBExport_Block_Name(int index)
{
    return index >= 0 && index <= 4 ? Block_Names[index] : Block_Names[0];
}

int Write_ZEBExport_Block_Marker(FILE* file, int index)
{
    if (file == nullptr)
        return 0;
    return Io()->fprintf(file, "\n%s\n", Get_ZEBExport_Block_Name(index)) > 0;
}

int Write_ZEBExport_Block_End(FILE* file, int index)
{
    static ZEBExport_Object_Record* block_end = nullptr;
    if (file == nullptr)
        return 0;
    if (block_end == nullptr) {
        block_end = New_ZEBExport_Object(ZEBEXPORT_TYPE_BLOCK_END, index, -1, "End_Of_ZEBExportBlock", 0, nullptr);
        if (block_end == nullptr)
            return 0;
    }
    block_end->base.number = index;
    return Write_ZEBExport_Object(file, block_end);
}

int Seek_ZEBExport_Block(FILE* file, int index, int from_start)
{
    return Seek_File_Marker(file, Get_ZEBExport_Block_Name(index), from_start);
}

// ---- search --------------------------------------------------------------------------------

int Match_ZEBExport_Type_ID(const void* object, const void* key)
{
    if (object == nullptr || key == nullptr)
        return 0;
    const auto* o = static_cast<const ZEBExport_Object_Record*>(object);
    const int* k = static_cast<const int*>(key);
    return o->base.id == k[0] && o->base.type == k[1];
}

ZEBExport_Object_Record* Find_ZEBExport_Obj(int type, int id, const Ptr_Array_Record* list)
{
    if (list == nullptr)
        return nullptr;
    const int key[2] = {id, type};
    int index = 0;
    return static_cast<ZEBExport_Object_Record*>(Find_Ptr_Array_Item(list, key, Match_ZEBExport_Type_ID, &index));
}

ZEBExport_Object_Record* Find_ZEBExportParam_Obj(const int* key, const Ptr_Array_Record* list)
{
    if (key == nullptr || list == nullptr)
        return nullptr;
    ZEBExport_Object_Record* found = Find_ZEBExport_Obj(key[1], key[0], list);
    if (found == nullptr)
        printf("Find_ZEBExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return found;
}

// ---- keyed result records ------------------------------------------------------------------

namespace {

constexpr int KEY_SIZE = 7;
constexpr int KEY_KIND = 6;
constexpr int KMOD_DOUBLE = 12;
const char Empty_Result_Text[] = "";

const ZEBExport_Value_Entry Member_Values[13] = {
    {"ul", "mm", 0},      {"um", "mm", 1},      {"un", "mm", 2},      {"vl", "\x89", 3},   {"vm", "\x89", 4},
    {"vn", "\x89", 5},    {"N", "kN", 6},       {"V\xC1", "kN", 7},   {"V\xD3", "kN", 8},  {"T", "kN/m", 9},
    {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11}, {"kmod", "-", 24}};
const ZEBExport_Value_Entry Node_Values[13] = {
    {"ur", "mm", 12},    {"us", "mm", 13},    {"ut", "mm", 14},    {"vr", "\x89", 15},  {"vs", "\x89", 16},
    {"vt", "\x89", 17},  {"APr", "kN", 18},   {"APs", "kN", 19},   {"APt", "kN", 20},   {"AMr", "kN/m", 21},
    {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23}, {"kmod", "-", 24}};
const ZEBExport_Value_Table Member_Table = {13, Member_Values};
const ZEBExport_Value_Table Node_Table = {13, Node_Values};

int Result_Kind(const ZEBExport_Result_Record* record)
{
    return record->key[KEY_KIND];
}

int Has_Kmod(const ZEBExport_Result_Record* record)
{
    return record != nullptr && (Result_Kind(record) == 2 || Result_Kind(record) == 3);
}

}  // namespace

ZEBExport_Result_Record* New_ZEBExport_Result()
{
    auto* record = static_cast<ZEBExport_Result_Record*>(Calloc_ZEB_Mem(ZEB_MEM_HERE, 1, sizeof(ZEBExport_Result_Record)));
    if (record != nullptr)
        Init_ZEBExport_Result(record);
    return record;
}

int Init_ZEBExport_Result(ZEBExport_Result_Record* record)
{
    if (record == nullptr)
        return 0;
    Init_ZEBExport_Result_Key(record);
    record->value_table = nullptr;
    return 1;
}

int Init_ZEBExport_Result_Key(ZEBExport_Result_Record* record)
{
    if (record == nullptr)
        return 0;
    for (int& k : record->key)
        k = -1;
    Init_ZEBExport_Params(&record->params);
    return 1;
}

int Resize_ZEBExport_Result_Params(ZEBExport_Result_Record* record, int n_int, int n_double, int n_string)
{
    return record != nullptr && Resize_ZEBExport_Params(&record->params, n_int, n_double, n_string);
}

int Resize_ZEBExport_Keyed_Params(ZEBExport_Result_Record* record, int n_int, int n_double, int n_string)
{
    return Resize_ZEBExport_Result_Params(record, n_int, n_double, n_string);
}

void Free_ZEBExport_Result_Params(ZEBExport_Result_Record* record)
{
    if (record != nullptr)
        Free_ZEBExport_Params(&record->params);
}

void Free_ZEBExport_Keyed_Params(ZEBExport_Result_Record* record)
{
    Free_ZEBExport_Result_Params(record);
}

void Free_ZEBExport_Result(ZEBExport_Result_Record* record)
{
    if (record == nullptr)
        return;
    Free_ZEBExport_Params(&record->params);
    Free_ZEB_Mem(ZEB_MEM_HERE, record);
}

int Get_ZEBExport_Result_Key(const int* key, int i)
{
    return key != nullptr && i >= 0 && i < KEY_SIZE ? key[i] : 0;
}

int Get_ZEBExport_Result_Int(const ZEBExport_Result_Record* record, int i)
{
    return record != nullptr ? Get_ZEBExport_Param_Int(&record->params, i) : 0;
}

double Get_ZEBExport_Result_Double(const ZEBExport_Result_Record* record, int i)
{
    return record != nullptr ? Get_ZEBExport_Param_Double(&record->params, i) : 0.0;
}

const char* Get_ZEBExport_Result_String(const ZEBExport_Result_Record* record, int i)
{
    return record != nullptr ? Get_ZEBExport_Param_String(&record->params, i) : Empty_Result_Text;
}

int Match_ZEBExport_Result_Key(const int* key, const int* filter)
{
    if (key == nullptr)
        return 0;
    if (filter == nullptr)
        return 1;
    for (int i = 0; i < KEY_SIZE; i++)
        if (filter[i] != -1 && filter[i] != key[i])
            return 0;
    return 1;
}

int Write_ZEBExport_Result_Marker(FILE* file)
{
    return file != nullptr && Io()->fprintf(file, "\n<DXP\n") > 0;
}

int Write_ZEBExport_Result_Key(FILE* file, const int* key)
{
    if (file == nullptr || key == nullptr)
        return 0;
    for (int i = 0; i < KEY_SIZE; i++)
        if (Io()->fprintf(file, "%s%d", i == 0 ? "" : "|", key[i]) < 0)
            return 0;
    return Io()->fprintf(file, "\n") >= 0;
}

int Read_ZEBExport_Result_Key(FILE* file, int* key)
{
    if (file == nullptr || key == nullptr)
        return 0;
    for (int i = 0; i < KEY_SIZE; i++)
        key[i] = -1;
    for (int i = 0; i < KEY_SIZE; i++) {
        int value;
        char c;
        if (fscanf(file, "%d%c", &value, &c) != 2)
            return 0;
        key[i] = value;
        if (c == '\n')
            return 1;
        if (c != '|')
            return 0;
    }
    Skip_Line(file);
    return 1;
}

int Write_ZEBExport_Result(FILE* file, const ZEBExport_Result_Record* record)
{
    if (file == nullptr || record == nullptr)
        return 0;
    return Write_ZEBExport_Result_Marker(file) && Write_ZEBExport_Result_Key(file, record->key) &&
           Write_ZEBExport_Params(file, &record->params);
}

int Seek_ZEBExport_Result(FILE* file, int from_start)
{
    return Seek_File_Marker(file, "<DXP", from_start);
}

int Read_ZEBExport_Result(FILE* file, const int* filter, ZEBExport_Result_Record* record)
{
    if (file == nullptr || record == nullptr)
        return 0;
    while (Seek_File_Marker(file, "<DXP", 0)) {
        if (!Read_ZEBExport_Result_Key(file, record->key))
            return 0;
        if (filter != nullptr && !Match_ZEBExport_Result_Key(record->key, filter))
            continue;
        // The record may hold the list of an earlier read: free it, or it would be lost.
        Free_ZEBExport_Params(&record->params);
        return Read_ZEBExport_Params(file, 0, 0, 0, &record->params, 1);
    }
    return 0;
}

const ZEBExport_Value_Table* Get_ZEBExport_Value_Table(int kind)
{
    if (kind == 0 || kind == 2)
        return &Member_Table;
    if (kind == 1 || kind == 3)
        return &Node_Table;
    return nullptr;
}

const ZEBExport_Value_Table* Get_ZEBExport_Result_Value_Table(const ZEBExport_Result_Record* record)
{
    return record != nullptr ? Get_ZEBExport_Value_Table(Result_Kind(record)) : nullptr;
}

int Find_ZEBExport_Value_Index(const ZEBExport_Value_Table* table, int id)
{
    if (table == nullptr)
        return -1;
    for (int i = 0; i < table->count; i++)
        if (table->entries[i].id == id)
            return i;
    return -1;
}

const ZEBExport_Value_Entry* Find_ZEBExport_Value_Entry(const ZEBExport_Value_Table* table, int id)
{
    int i = Find_ZEBExport_Value_Index(table, id);
    return i >= 0 ? &table->entries[i] : nullptr;
}

int Get_ZEBExport_Result_Values(const ZEBExport_Result_Record* record, const int* ids, int n, double* out)
{
    if (record == nullptr || out == nullptr) {
        for (int j = 0; out != nullptr && j < n; j++)
            out[j] = 0.0;
        return 0;
    }
    const ZEBExport_Value_Table* table =
        record->value_table != nullptr ? record->value_table : Get_ZEBExport_Value_Table(Result_Kind(record));
    if (table == nullptr && ids != nullptr) {
        for (int j = 0; j < n; j++)
            out[j] = 0.0;
        return 0;
    }
    for (int j = 0; j < n; j++) {
        int i = ids == nullptr ? j : Find_ZEBExport_Value_Index(table, ids[j]);
        out[j] = i >= 0 ? Get_ZEBExport_Param_Double(&record->params, i) : 0.0;
    }
    return 1;
}

double Get_ZEBExport_Result_Kmod(const ZEBExport_Result_Record* record)
{
    return Has_Kmod(record) ? Get_ZEBExport_Param_Double(&record->params, KMOD_DOUBLE) : 0.0;
}

int Get_ZEBExport_Result_First_Int(const ZEBExport_Result_Record* record)
{
    return Has_Kmod(record) ? Get_ZEBExport_Param_Int(&record->params, 0) : 0;
}
