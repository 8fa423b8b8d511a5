// Packed summaries of a joint's load cases.

#include "joint/case_summary_store.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

#include "base/text_time.h"

// Records are copied byte by byte into 64-bit words and back, which is defined only for trivially
// copyable types.
static_assert(std::is_trivially_copyable_v<Load_Case_Summary_Record>);
static_assert(sizeof(Load_Case_Summary_Record) % sizeof(uint64_t) == 0);
// Each side must begin on a word boundary, so that Get_Side can unpack its words alone.
static_assert(offsetof(Load_Case_Summary_Record, side) % sizeof(uint64_t) == 0);
static_assert(sizeof(Joint_Side_Summary_Record) % sizeof(uint64_t) == 0);

namespace {

constexpr int SIDE_WORDS = static_cast<int>(sizeof(Joint_Side_Summary_Record) / sizeof(uint64_t));

int Side_First_Word(int s)
{
    return static_cast<int>((offsetof(Load_Case_Summary_Record, side) + s * sizeof(Joint_Side_Summary_Record)) /
                            sizeof(uint64_t));
}

}  // namespace

// A negative count gives an empty store. Length 0 marks a case that has not been put yet.
Case_Summary_Store::Case_Summary_Store(int count)
{
    try {
        slots_.assign(count > 0 ? static_cast<size_t>(count) : 0, Slot{0, 0});
    } catch (const std::bad_alloc&) {
        Exit_On_Memory_Shortage();
    }
}

// A packed case is a bit mask of its nonzero words followed by those words in ascending order.
// Only nonzero words are written to out, so the caller must clear it first. With bits 0, 3 and 5
// set, the range 3 to 5 skips the first value, writes the second to out[0] and stops at bit 5.
void Case_Summary_Store::Unpack(int k, int from, int to, uint64_t* out) const
{
    if (k < 0 || k >= Count() || slots_[k].length == 0) return;
    const uint64_t* mask = &words_[slots_[k].first];
    const uint64_t* value = mask + MASK_WORDS;
    for (int m = 0; m < MASK_WORDS; ++m) {
        uint64_t bits = mask[m];
        while (bits) {
            const int i = m * 64 + __builtin_ctzll(bits);
            bits &= bits - 1;
            if (i >= to) return;
            if (i >= from) out[i - from] = *value;
            // Must also advance for words before the range, because the values are found only by
            // counting the mask's bits.
            ++value;
        }
    }
}

// An index out of range or a case not yet put gives a record of zero bytes.
Load_Case_Summary_Record Case_Summary_Store::Get(int k) const
{
    uint64_t words[WORDS] = {};
    Unpack(k, 0, WORDS, words);
    Load_Case_Summary_Record summary;
    std::memcpy(&summary, words, sizeof summary);
    return summary;
}

Joint_Side_Summary_Record Case_Summary_Store::Get_Side(int k, int s) const
{
    uint64_t words[SIDE_WORDS] = {};
    if (s == 0 || s == 1) Unpack(k, Side_First_Word(s), Side_First_Word(s) + SIDE_WORDS, words);
    Joint_Side_Summary_Record side;
    std::memcpy(&side, words, sizeof side);
    return side;
}

double Case_Summary_Store::Get_U_Joint(int k) const
{
    const int word = static_cast<int>(offsetof(Load_Case_Summary_Record, U_Joint) / sizeof(uint64_t));
    uint64_t bits = 0;
    Unpack(k, word, word + 1, &bits);
    double U = 0.0;
    std::memcpy(&U, &bits, sizeof U);
    return U;
}

void Case_Summary_Store::Put(int k, const Load_Case_Summary_Record& summary)
{
    if (k < 0 || k >= Count()) return;
    uint64_t words[WORDS];
    std::memcpy(words, &summary, sizeof words);
    uint64_t mask[MASK_WORDS] = {};
    uint32_t stored = 0;
    // Compacts in place, which works because stored never exceeds i: 7, 0, 9 becomes 7, 9 with
    // mask bits 0 and 2. The test is on bits, so a negative zero is kept.
    for (int i = 0; i < WORDS; ++i)
        if (words[i] != 0) {
            mask[i / 64] |= uint64_t{1} << (i % 64);
            words[stored++] = words[i];
        }
    const uint32_t needed = MASK_WORDS + stored;
    Slot& slot = slots_[k];
    // A case that fits is overwritten in place. The slot keeps its larger length, since the mask
    // alone tells how many values count.
    if (slot.length < needed) {
        // A case that outgrows its place (or has none) moves to the end; the old place stays unused.
        if (words_.size() + needed > std::numeric_limits<uint32_t>::max()) Exit_On_Memory_Shortage();
        // The first case put sizes the store for all of them alike, so that a long run does not
        // hold twice its cases' words while the array doubles.
        try {
            if (words_.capacity() == 0) words_.reserve(static_cast<size_t>(Count()) * (needed + needed / 4));
            words_.resize(words_.size() + needed);
        } catch (const std::bad_alloc&) {
            Exit_On_Memory_Shortage();
        }
        slot.first = static_cast<uint32_t>(words_.size() - needed);
        slot.length = needed;
    }
    // Taken only after the resize, which may move the array. For the same reason slots hold
    // offsets, not pointers.
    uint64_t* at = &words_[slot.first];
    std::memcpy(at, mask, sizeof mask);
    std::memcpy(at + MASK_WORDS, words, stored * sizeof(uint64_t));
}

// Unpacks the whole case, replaces one side and packs it again. For a case not yet put, everything
// else becomes zero.
void Case_Summary_Store::Put_Side(int k, int s, const Joint_Side_Summary_Record& side)
{
    if (k < 0 || k >= Count() || (s != 0 && s != 1)) return;
    Load_Case_Summary_Record summary = Get(k);
    summary.side[s] = side;
    Put(k, summary);
}
