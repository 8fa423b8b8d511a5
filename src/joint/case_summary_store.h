// The summaries of a joint's load cases, kept packed: of each case's summary only the 8-byte
// words that are not zero are stored, behind a mask of which words they are. Most of a summary
// is zero for any one joint (the other side of a one-sided joint, the splice parts of a joint
// that is no cover-plate splice, the proofs not run), so a long run keeps a few hundred bytes per
// case instead of the whole record. A case reads back bit for bit as it was put.
#pragma once

#include <cstdint>
#include <vector>

#include "joint/side_result.h"

class Case_Summary_Store {
public:
    // `count` cases, each reading as a cleared summary until it is put. A shortage of memory here
    // or in Put ends the program as every allocation of a computation does.
    explicit Case_Summary_Store(int count);

    int Count() const { return static_cast<int>(slots_.size()); }
    // Case k's summary; a case out of range or never put reads cleared.
    Load_Case_Summary_Record Get(int k) const;
    Joint_Side_Summary_Record Get_Side(int k, int s) const;
    double Get_U_Joint(int k) const;
    // Case k becomes `summary`; a case out of range is ignored.
    void Put(int k, const Load_Case_Summary_Record& summary);
    // Side s of case k becomes `side`, the rest of the case stays.
    void Put_Side(int k, int s, const Joint_Side_Summary_Record& side);
    // Bytes held for the packed cases (for the tests of the store's size).
    size_t Packed_Bytes() const { return words_.capacity() * sizeof(uint64_t) + slots_.capacity() * sizeof(Slot); }

private:
    static constexpr int WORDS = static_cast<int>(sizeof(Load_Case_Summary_Record) / sizeof(uint64_t));
    static constexpr int MASK_WORDS = (WORDS + 63) / 64;
    struct Slot {
        uint32_t first;   // index of the case's mask in words_
        uint32_t length;  // words reserved for the case, mask included; 0 never put
    };
    // Copies the stored words of case k with index in [from, to) to out (the record's words from
    // `from` on); the words not stored are left as out holds them.
    void Unpack(int k, int from, int to, uint64_t* out) const;

    std::vector<Slot> slots_;
    std::vector<uint64_t> words_;
};
