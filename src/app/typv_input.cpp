// Input record of the typed-connection program: defaults, example state after a read error,
// and the text of the position input file.
#include "app/typv_input.h"

#include <cstdlib>
#include <cstring>

#include "base/datafile.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "base/zeb_mem.h"
#include "gui/zeb.h"
#include "material/profile_library.h"
#include "base/text_time.h"
#include "annex/nad_set.h"

TypV_IM_Record TypV_IM_Input = {};
const char *const TYPV_IM_NOT_COMPUTED_HEAD = "Die Position kann so nicht berechnet werden:";

namespace {
void Set_Defaults(TypV_IM_Record *r)
{
    r->connection_type = 1;
    r->bolt_class_index = 6;
    r->grade_index = 0;
    r->mirrored = 0;
    r->overhang_filter = 3;
    Clear_TypV_IM_Row(&r->row);
    Init_Profile(&r->column);
    r->stiffeners = 0;
    Init_Load_Cases(&r->loads, 0, LOAD_KIND_NONE);
    Init_Print_Control(&r->print_control);
    Print_Control_Record &pc = r->print_control;
    pc.extra_information = pc.material_factors = pc.input = pc.annex_parameters = 0;
    pc.rules = pc.intermediate_results = pc.sketches = 0;
    Reset_TypV_IM_Results(r, r->loads.count);
    r->file_text = TypV_IM_File_Text{};
}

// A stored name is padded with '~'; it is read back bounded by its field.
int Read_Row_Name(FILE *file, char *field, int size)
{
    if (Read_Bounded_Name(file, field, size)) return 1;
    Replace_Tilde_By_Blank(field);
    Trim_String(field);
    return 0;
}

int Read_Row(FILE *file, TypV_IM_Row_Record *row)
{
    Clear_TypV_IM_Row(row);
    if (Read_Int_Token(file, &row->id) ||
        Read_Code_Token(file, &row->code, "Anordnung", {0, 1, 2, 10, 11, 12, 20, 21, 22, 30, 31, 32},
                        "0, 1, 2, 10, 11, 12, 20, 21, 22, 30, 31, 32"))
        return 1;
    if (Read_Row_Name(file, row->profile, sizeof row->profile)) return 1;
    if (Read_Row_Name(file, row->bolt, sizeof row->bolt)) return 1;
    double *const plate[] = {&row->t_p, &row->b_p, &row->h_p, &row->e_1};
    if (Read_Double_Tokens(file, plate, 4)) return 1;
    double *const pitches[] = {&row->p_1[0], &row->p_1[1], &row->p_1[2], &row->p_1[3], &row->p_1[4],
                               &row->p_1[5], &row->p_1[6], &row->p_1[7], &row->p_1[8]};
    if (Read_Double_Tokens(file, pitches, TYPV_IM_PITCHES)) return 1;
    double *const rest[] = {&row->u_1, &row->w, &row->p_2, &row->a_f, &row->a_w};
    return Read_Double_Tokens(file, rest, 5);
}

// The choice of the typed connection: each code one of those the catalogue's tables are made for.
int Read_Head(FILE *file, TypV_IM_Record *r)
{
    return Read_Code_Token(file, &r->connection_type, "Verbindungsart", {0, 1},
                           "0 = Träger-Stützenverbindung, 1 = Trägerstoß") ||
           Read_Code_Token(file, &r->bolt_class_index, "Festigkeitsklasse der Schrauben", {5, 6}, "5 = 8.8, 6 = 10.9") ||
           Read_Code_Token(file, &r->grade_index, "Stahlgüte", {0, 2}, "0 = S235, 2 = S355") ||
           Read_Code_Token(file, &r->stiffeners, "Stegsteifen der Stütze", {0, 1}, "0 = ohne, 1 = mit");
}

// Where a block of the file ends: after its last token and the blanks and line end that follow it
// on its line; a block that shares its line with the next ends at its last token.
long End_Block(FILE *file)
{
    const long at = std::ftell(file);
    int c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\r') c = std::fgetc(file);
    if (c == '\n') return std::ftell(file);
    std::fseek(file, at, SEEK_SET);
    return at;
}

// The blocks of the body, each read by one reader; ends[k + 1] is where block k ends.
int Read_Blocks(FILE *file, TypV_IM_Record *r, int version, long *ends)
{
    int (*const readers[])(FILE *, TypV_IM_Record *) = {
        Read_Head,
        [](FILE *f, TypV_IM_Record *x) { return Read_Profile(f, &x->column); },
        [](FILE *f, TypV_IM_Record *x) { return Read_Load_Cases(f, &x->loads); },
        [](FILE *f, TypV_IM_Record *x) { return Read_Row(f, &x->row); },
        [](FILE *f, TypV_IM_Record *x) { return Read_Print_Control(f, &x->print_control, PRINT_CONTROL_CODED); }};
    for (int k = TYPV_IM_BLOCK_HEAD; k < TYPV_IM_BLOCK_TAIL; ++k) {
        if (readers[k - TYPV_IM_BLOCK_HEAD](file, r)) return 1;
        ends[k + 1] = End_Block(file);
    }
    if (Read_Code_Token(file, &r->mirrored, "Spiegelung", {0, 1}, "0 = nein, 1 = ja")) return 1;
    if (version >= 1 && Read_Code_Token(file, &r->overhang_filter, "Überstand", {0, 1, 2, 3},
                                        "0 = ohne Überstand, 1 = einseit. Überstand, 2 = beidseit. Überstand, "
                                        "3 = Gesamtangebot"))
        return 1;
    ends[TYPV_IM_FILE_BLOCKS] = End_Block(file);
    return 0;
}

// Reads the body; *version is the file's version (-1 for a new position).
int Read_Body(FILE *file, TypV_IM_Record *r, int *version, long *ends)
{
    ends[0] = std::ftell(file);
    if (Read_Int_Token(file, version)) return 1;
    if (*version < 0) {
        // A new position that was never entered: the sheet starts it from the example; a refresh
        // run would compute a connection that nobody chose.
        if (Refresh_Mode) {
            Note_Input_Error(file, "Version der Eingabedatei = %d: eine neue Position ohne Eingabe (zulässig: 0 bis %d)",
                             *version, TYPV_IM_INPUT_VERSION);
            return 1;
        }
        Reset_TypV_IM_Record_Example(r);
        return 0;
    }
    if (!Check_Block_Version(file, *version, TYPV_IM_INPUT_VERSION, Data_Kind_Input, "der Eingabedatei")) return 1;
    ends[1] = End_Block(file);
    return Read_Blocks(file, r, *version, ends);
}

// Names are written padded to their width with every blank as '~', so that "%s" reads them.
void Format_Row_Name(const char *name, int width, char *out, int size)
{
    std::snprintf(out, size, "%.*s", width - 1, name);
    Pad_String_To_Width(out, width);
    Replace_Blank_By_Tilde(out);
}

int Write_Row(FILE *file, const TypV_IM_Row_Record &row)
{
    ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
    char profile[TYPV_IM_PROFILE_NAME_SIZE + 1], bolt[8];
    Format_Row_Name(row.profile, 40, profile, sizeof profile);
    Format_Row_Name(row.bolt, 5, bolt, sizeof bolt);
    if (io->fprintf(file, " %d %d\n", row.id, row.code) < 0) return 1;
    if (io->fprintf(file, " %s %s\n", profile, bolt) < 0) return 1;
    if (io->fprintf(file, " %lf %lf %lf %lf\n", row.t_p, row.b_p, row.h_p, row.e_1) < 0) return 1;
    for (double p : row.p_1)
        if (io->fprintf(file, " %lf", p) < 0) return 1;
    if (io->fprintf(file, "\n") < 0) return 1;
    return io->fprintf(file, " %lf %lf %lf %lf %lf\n", row.u_1, row.w, row.p_2, row.a_f, row.a_w) < 0 ? 1 : 0;
}

// One block as the writer writes it.
int Write_Block(FILE *file, int block, TypV_IM_Record *r)
{
    ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
    switch (block) {
    case TYPV_IM_BLOCK_VERSION: return io->fprintf(file, " %d\n", TYPV_IM_INPUT_VERSION) < 0;
    case TYPV_IM_BLOCK_HEAD:
        return io->fprintf(file, " %d %d %d %d\n", r->connection_type, r->bolt_class_index, r->grade_index,
                           r->stiffeners) < 0;
    case TYPV_IM_BLOCK_COLUMN: return Write_Profile(file, &r->column);
    case TYPV_IM_BLOCK_LOADS: return Write_Load_Cases(file, &r->loads, LOAD_CASE_LABEL_CHARS);
    case TYPV_IM_BLOCK_ROW: return Write_Row(file, r->row);
    case TYPV_IM_BLOCK_PRINT: return Write_Print_Control(file, &r->print_control);
    default: return io->fprintf(file, " %d %d\n", r->mirrored, r->overhang_filter) < 0;
    }
}

// The text of one block as the writer writes it, or with its texts whole; false when it cannot be
// made.
bool Write_Block_Text(int block, TypV_IM_Record *r, std::string *text, bool whole = false)
{
    char *data = nullptr;
    size_t size = 0;
    FILE *memory = open_memstream(&data, &size);
    if (!memory) return false;
    Set_Whole_String_Fields(whole);
    const bool written = Write_Block(memory, block, r) == 0;
    Set_Whole_String_Fields(false);
    const bool closed = std::fclose(memory) == 0;
    if (written && closed) text->assign(data, size);
    std::free(data);
    return written && closed;
}

// The file's bytes from one place to another; false when they cannot be read back.
bool Read_File_Bytes(FILE *file, long from, long to, std::string *bytes)
{
    if (from < 0 || to < from || std::fseek(file, from, SEEK_SET) != 0) return false;
    bytes->assign(static_cast<size_t>(to - from), '\0');
    return std::fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
}

// What follows the record in a position is the annex set's entry (a few lines); a file with more
// than this after its record is written in the writer's own form rather than held in memory.
constexpr long TAIL_LIMIT = 1L << 20;

// The file's bytes from the record's end to the file's end; false when they cannot be read. More
// than TAIL_LIMIT are not held: *too_long says so, and the tail stays empty.
bool Read_Tail(FILE *file, long from, std::string *tail, bool *too_long)
{
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    const long end = std::ftell(file);
    *too_long = end >= from && end - from > TAIL_LIMIT;
    return end >= from && (*too_long || Read_File_Bytes(file, from, end, tail));
}

// The file's bytes of every block and of what follows the record, and the writer's text of the
// record as read, the writer working on a copy. The file is left where the record ends, for the annex set's entry after it.
void Keep_File_Text(FILE *file, TypV_IM_Record *r, const long *ends, int version,
                    const std::vector<String_Field_Change> &cut)
{
    TypV_IM_File_Text text{};
    text.version = version;
    text.cut = cut;
    TypV_IM_Record copy = *r;
    copy.loads = Load_Cases_Record{};
    copy.print_control = Print_Control_Record{};
    Copy_Load_Cases(&r->loads, &copy.loads);
    Copy_Print_Control(&r->print_control, &copy.print_control);
    copy.results = nullptr;
    text.held = true;
    for (int k = 0; k < TYPV_IM_FILE_BLOCKS && text.held; ++k)
        text.held = Read_File_Bytes(file, ends[k], ends[k + 1], &text.file[k]) && Write_Block_Text(k, &copy, &text.read[k]) &&
                    Write_Block_Text(k, &copy, &text.whole[k], true);
    text.held = text.held && Read_Tail(file, ends[TYPV_IM_FILE_BLOCKS], &text.tail, &text.tail_too_long);
    Free_Load_Cases(&copy.loads);
    Free_Print_Control(&copy.print_control);
    std::fseek(file, ends[TYPV_IM_FILE_BLOCKS], SEEK_SET);
    if (text.held) r->file_text = text;
}

// Text with the writer's line ends: LF alone.
std::string Without_CR(std::string text)
{
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

bool Has_CR_LF(const TypV_IM_File_Text &read)
{
    for (const std::string &block : read.file)
        if (block.find("\r\n") != std::string::npos) return true;
    return read.tail.find("\r\n") != std::string::npos;
}

// Whether the record no longer gives block k as read: a text of it, or a number, differs from the
// record's as read, also where the writer would write both alike (a label's end beyond its cut). True
// where no file text is held.
bool Is_Block_Edited(TypV_IM_Record *r, int k)
{
    std::string whole;
    return !r->file_text.held || !Write_Block_Text(k, r, &whole, true) || whole != r->file_text.whole[k];
}

// The text of block k to write: the file's where the record still gives the block as read, else the
// writer's. In the writer's own form a kept block takes its line ends and ends its last line as the
// writer does, and an older version's version and overhang-filter blocks, laid out otherwise, are
// the writer's.
std::string Block_To_Write(const TypV_IM_File_Text &read, int k, const std::string &now, bool edited, bool own_form)
{
    if (edited) return now;
    if (!own_form) return read.file[k];
    if (read.version != TYPV_IM_INPUT_VERSION && (k == TYPV_IM_BLOCK_VERSION || k == TYPV_IM_BLOCK_TAIL)) return now;
    std::string kept = Without_CR(read.file[k]);
    if (!now.empty() && now.back() == '\n' && (kept.empty() || kept.back() != '\n')) kept += '\n';
    return kept;
}

int Write_Position(FILE *file, TypV_IM_Record *r, bool own_form)
{
    if (!file || !r) return 1;
    ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
    for (int k = 0; k < TYPV_IM_FILE_BLOCKS; ++k) {
        std::string now;
        if (!Write_Block_Text(k, r, &now)) return 1;
        const std::string text = Block_To_Write(r->file_text, k, now, Is_Block_Edited(r, k), own_form);
        if (io->fwrite(text.data(), 1, text.size(), file) != text.size()) return 1;
    }
    return 0;
}

// Whether what follows the record names an annex set (the entry in its form of now or of old).
bool Names_Annex_Set(const std::string &tail)
{
    return tail.find("ACTIV_NADNAME") != std::string::npos || tail.find("ACTIV_NAD_EC2") != std::string::npos;
}

// After the record the file holds nothing or the annex set's entry (its old form among them), with
// blank lines before it. A file cut off inside the entry's keyword, or text that is none, would pass
// for a position that names no set: it is an input error at its line. The file is left where the
// record ends.
bool Check_Record_Tail(FILE *file)
{
    const long end = std::ftell(file);
    int c = std::fgetc(file);
    while (c != EOF && Is_C_Locale_Blank(c)) c = std::fgetc(file);
    bool named = c == EOF;
    if (!named) {
        std::ungetc(c, file);
        const long at = std::ftell(file);
        char line[16] = "";
        if (!std::fgets(line, sizeof line, file)) line[0] = '\0';
        for (const char *keyword : {"ACTIV_NADNAME", "ACTIV_NAD_EC2"})
            named = named || std::strncmp(line, keyword, std::strlen(keyword)) == 0;
        std::fseek(file, at, SEEK_SET);
        if (!named)
            Note_Input_Error(file, "nach dem Datensatz folgt kein Eintrag ACTIV_NADNAME, sondern anderer Text (ist die "
                                   "Datei abgeschnitten oder beschädigt?)");
    }
    std::fseek(file, end, SEEK_SET);
    return named;
}
}

void Reset_TypV_IM_Results(TypV_IM_Record *r, int n)
{
    Free_ZEB_Mem(__FILE__, __LINE__, "results", r->results);
    r->result_count = n > 1 ? n : 1;
    r->results = static_cast<TypV_IM_Result_Row *>(Calloc_ZEB_Mem(
        __FILE__, __LINE__, "results", static_cast<size_t>(r->result_count), sizeof(TypV_IM_Result_Row)));
    if (!r->results) Exit_On_Memory_Shortage();
    r->max_utilisation = r->min_stiffness = r->rotation = 0;
    r->governing = -1;
    r->error_flag = 0;
    r->S_j_ini = r->M_j1_Rd = r->M_j2_Rd = r->N_jt_Rd = r->N_jc_Rd = r->V_j_Rd = r->M_c_Rd = 0;
    r->loads_given = 0;
    r->not_computed = Page_Text{};
}

void Init_TypV_IM_Record(TypV_IM_Record *record)
{
    if (record) Set_Defaults(record);
}

void Reset_TypV_IM_Record(TypV_IM_Record *record)
{
    if (record) Set_Defaults(record);
}

void Reset_TypV_IM_Record_Example(TypV_IM_Record *record)
{
    if (!record) return;
    Set_Defaults(record);
    Set_Profile_Default_HE280A(&record->column);
    Clear_TypV_IM_Row(&record->row);
    record->row.id = TYPV_IM_EXAMPLE_ROW_ID;
    Load_TypV_IM_Row(&record->row, record->grade_index, record->bolt_class_index);
}

void Free_TypV_IM_Record(TypV_IM_Record *record)
{
    if (!record) return;
    Free_ZEB_Mem(__FILE__, __LINE__, "results", record->results);
    record->results = nullptr;
    Free_Load_Cases(&record->loads);
    Free_Print_Control(&record->print_control);
}

bool Has_TypV_IM_No_Combination(const Load_Cases_Record *loads)
{
    return loads->count == 1 && !Is_Load_Case_Nonzero(loads, 0);
}

bool Is_TypV_IM_Without_Loads(const TypV_IM_Record *record)
{
    return record->loads.kind != LOAD_KIND_NONE && Count_Nonzero_Load_Cases(&record->loads) == 0;
}

// An edit makes the writer write its own form: a block kept in the file's bytes beside one written
// anew would mix the file's line ends with the writer's, or an older version's blocks with the
// current one's.
int Write_TypV_IM_Input(FILE *file, TypV_IM_Record *r)
{
    return Write_Position(file, r, r && !Is_TypV_IM_Input_Unedited(r));
}

int Write_TypV_IM_Input_Own_Form(FILE *file, TypV_IM_Record *r) { return Write_Position(file, r, true); }

bool Is_TypV_IM_Record_Unedited(TypV_IM_Record *r)
{
    if (!r || !r->file_text.held) return false;
    for (int k = 0; k < TYPV_IM_FILE_BLOCKS; ++k)
        if (Is_Block_Edited(r, k)) return false;
    return true;
}

// A tail not held cannot be written back: the file's bytes are not the position's to write.
bool Is_TypV_IM_Input_Unedited(TypV_IM_Record *r)
{
    return Is_TypV_IM_Record_Unedited(r) && !r->file_text.tail_too_long;
}

std::vector<std::string> Find_TypV_IM_Form_Changes(TypV_IM_Record *r)
{
    std::vector<std::string> lines;
    if (!r || !r->file_text.held) return lines;
    const TypV_IM_File_Text &read = r->file_text;
    if (Has_CR_LF(read)) lines.push_back("Ihre Zeilen enden mit CR LF; gespeichert enden sie mit LF allein.");
    if (read.version != TYPV_IM_INPUT_VERSION)
        lines.push_back("Sie hat das Format der Version " + std::to_string(read.version) +
                        "; gespeichert erhält sie das der Version " + std::to_string(TYPV_IM_INPUT_VERSION) +
                        " (mit der Zeile des Überstandsfilters).");
    if (read.tail_too_long) {
        lines.push_back("Was nach dem Datensatz steht (mehr als 1 MiB), wird nicht übernommen: gespeichert folgt ihm "
                        "allein der Eintrag ACTIV_NADNAME.");
    } else if (Without_CR(read.tail) != read.entry) {
        if (!Names_Annex_Set(read.tail))
            lines.push_back("Sie nennt keinen Parametersatz des nationalen Anhangs (kein Eintrag ACTIV_NADNAME); "
                            "gespeichert nennt sie den Parametersatz, mit dem diese Bearbeitung rechnet.");
        else
            lines.push_back("Was nach dem Datensatz steht (Leerzeilen, weiterer Text, das Zeilenende am Schluss), "
                            "wird nicht übernommen: gespeichert folgt ihm allein der Eintrag ACTIV_NADNAME.");
    }
    for (int k = 0; k < TYPV_IM_FILE_BLOCKS; ++k) {
        if (Is_Block_Edited(r, k) && Without_CR(read.file[k]) != read.read[k]) {
            lines.push_back("Geänderte Angaben, die die Datei anders schreibt (Stellen, Leerzeichen, Zeilen), werden "
                            "so geschrieben, wie dieses Programm sie schreibt.");
            break;
        }
    }
    return lines;
}

std::vector<String_Field_Change> Find_TypV_IM_Field_Changes(TypV_IM_Record *r)
{
    std::vector<String_Field_Change> changes;
    if (!r) return changes;
    for (int k = 0; k < TYPV_IM_FILE_BLOCKS; ++k) {
        std::string now;
        Begin_String_Field_Changes();
        const bool made = Write_Block_Text(k, r, &now);
        const std::vector<String_Field_Change> block = End_String_Field_Changes();
        // A block kept as the file holds it changes none of its texts.
        if (!made || !Is_Block_Edited(r, k)) continue;
        changes.insert(changes.end(), block.begin(), block.end());
        // Written anew, the loads lose what the reader cut off each label the engineer left as read.
        if (k == TYPV_IM_BLOCK_LOADS)
            for (const String_Field_Change &c : r->file_text.cut)
                if (Has_Load_Case_Label(&r->loads, c.written)) changes.push_back(c);
    }
    return changes;
}

std::string Get_TypV_IM_Annex_Entry()
{
    char *data = nullptr;
    size_t size = 0;
    FILE *memory = open_memstream(&data, &size);
    if (!memory) return "";
    const bool written = Save_NAD_Activ_Name(memory, 0) >= 0;
    const bool closed = std::fclose(memory) == 0;
    std::string entry = written && closed ? std::string(data, size) : "";
    std::free(data);
    return entry;
}

int Read_TypV_IM_Input(FILE *file, TypV_IM_Record *r, bool keep_file_text)
{
    if (!r) return 1;
    Init_TypV_IM_Record(r);
    // A refresh run computes the row its input file holds: it reads its table only up to that row,
    // once the body has named it (Load_TypV_IM_Input_File).
    if (!Refresh_Mode && Read_TypV_IM_Catalogue()) {
        Init_Message();
        Set_Message_Title("Lesefehler");
        Fill_Message("Die Daten der 'Typisierten Verbindungen nach EC 3'");
        Fill_Message("können nicht eingelesen werden.");
        Fill_Message("Eine Berechnung ist nicht möglich!");
        Draw_Message();
    }
    // The position's read error is the first failure of its own text, not of the catalogue's.
    Clear_Read_Error();
    int version = 0;
    long ends[TYPV_IM_FILE_BLOCKS + 1] = {};
    // The labels the record keeps shorter than the file holds them are noted as they are read.
    Begin_String_Field_Changes();
    const int result = file ? Read_Body(file, r, &version, ends) : 1;
    const std::vector<String_Field_Change> cut = End_String_Field_Changes();
    // Forces at the connection face read as forces in the connection plane; the values move
    // with them when the plane array holds none, so that no load is lost.
    if (r->loads.kind == LOAD_KIND_SECTION) {
        r->loads.kind = LOAD_KIND_PLANE;
        if (Count_Nonzero_Load_Cases(&r->loads) == 0) Convert_Load_Cases(&r->loads, LOAD_KIND_SECTION, LOAD_KIND_PLANE);
    }
    if (result != 0 || version < 0) return result;
    if (!Check_Record_Tail(file)) return 1;
    if (keep_file_text) Keep_File_Text(file, r, ends, version, cut);
    return 0;
}
