// "TXB" text blocks: a free text stored as its length and «»-framed chunks of at most 100
// bytes (line feeds as byte 0x01), and the allocated text buffers that go with it.
#include "base/text_block.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "text/cp850.h"
#include "base/text_time.h"
#include "base/stdio_table.h"

namespace {

constexpr int CHUNK_BYTES = 100;
constexpr int MAX_CHUNKS = 100000;
// The reader takes at most MAX_CHUNKS chunks, so no block can carry more text than this;
// a larger announced length is garbage and must not size an allocation.
constexpr long MAX_TEXT_LENGTH = static_cast<long>(CHUNK_BYTES) * MAX_CHUNKS;
constexpr unsigned char LINE_FEED_MARK = 0x01;

// The chunk's bytes are already cp850: they are written as they are, not converted again.
int Write_Chunk(FILE* file, const char* text, size_t length)
{
    std::string chunk = "\xAE";
    for (size_t i = 0; i < length; i++)
        chunk += text[i] == '\n' ? static_cast<char>(LINE_FEED_MARK) : text[i];
    chunk += "\xAF\n";
    return Get_ZEB_Stdio()->fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size();
}

// Reads the head "TXB%d"; the announced length, or 0 when there is no valid head.
long Read_TXB_Head(FILE* file)
{
    int c = Skip_File_Blanks(file);
    if (c != 'T')
        return 0;
    long length = 0;
    if (fscanf(file, "XB%ld", &length) != 1 || length <= 0 || length > MAX_TEXT_LENGTH)
        return 0;
    return length;
}

}  // namespace

int Write_TXB_Text_Block(FILE* file, const char* text)
{
    if (file == nullptr)
        return 1;
    // The head counts the bytes the file holds: a UTF-8 text is stored in cp850, so its
    // length is taken after the conversion, or the reader would wait for bytes never written.
    std::string stored = Convert_UTF8_To_CP850(text != nullptr ? text : "");
    if (Get_ZEB_Stdio()->fprintf(file, "TXB%d\n", static_cast<int>(stored.size())) < 0)
        return 1;
    const size_t chunk = CHUNK_BYTES;
    for (size_t done = 0; done < stored.size(); done += chunk) {
        size_t n = stored.size() - done < chunk ? stored.size() - done : chunk;
        if (!Write_Chunk(file, stored.data() + done, n))
            return 1;
    }
    return 0;
}

char* Read_TXB_Text_Block(FILE* file)
{
    if (file == nullptr)
        return nullptr;
    long remaining = Read_TXB_Head(file);
    if (remaining <= 0)
        return nullptr;
    char* text = static_cast<char*>(calloc(static_cast<size_t>(remaining) + 1, 1));
    if (text == nullptr)
        return nullptr;
    long used = 0;
    char chunk[256];
    for (int count = 0; count < MAX_CHUNKS && remaining > 0; count++) {
        int n = Scan_Quoted_Text(file, chunk);
        if (n < 0)
            break;
        // A chunk longer than announced must not overrun the text: the excess is dropped.
        long take = n < remaining ? n : remaining;
        for (long i = 0; i < take; i++)
            text[used + i] = static_cast<unsigned char>(chunk[i]) == LINE_FEED_MARK ? '\n' : chunk[i];
        used += take;
        text[used] = '\0';
        if (n >= remaining)
            break;
        remaining -= n;
    }
    return text;
}

char* Copy_Text_Alloc(const char* text, int length)
{
    if (length < 0)
        length = 0;
    // An absent text becomes "\n": give it room for its terminator even with length 0.
    size_t size = static_cast<size_t>(length) + 1;
    if (text == nullptr && size < 2)
        size = 2;
    char* copy = static_cast<char*>(calloc(size, 1));
    if (copy == nullptr)
        return nullptr;
    if (text == nullptr)
        copy[0] = '\n';
    else
        strncpy(copy, text, static_cast<size_t>(length));
    return copy;
}

int Get_Text_Alloc_Size(const char* text)
{
    return text == nullptr ? 0 : static_cast<int>(strlen(text)) + 1;
}

void* Free_Buffer_Null(void* buffer)
{
    free(buffer);
    return nullptr;
}
