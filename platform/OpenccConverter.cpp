/*
 * Loads one OpenCC configuration from the system's OpenCC data, rebuilds its dictionaries as
 * UTF-16 hash tables, and converts text with them. Load reads the configuration through OpenCC and
 * turns each dictionary into a Table, sharing one Table wherever the same dictionary recurs. It
 * also records which UTF-16 units any conversion entry rewrites. Get keeps each loaded converter
 * in a process-wide map under a mutex. Convert cuts the text with the segmentation table and hands
 * each piece to ConvertSegment, which runs it through the chain step by step. A Table is filled
 * with Add, and Finish must run before Match.
 */
#include "platform/OpenccConverter.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <opencc/Config.hpp>
#include <opencc/Conversion.hpp>
#include <opencc/ConversionChain.hpp>
#include <opencc/Converter.hpp>
#include <opencc/DictEntry.hpp>
#include <opencc/DictGroup.hpp>
#include <opencc/Lexicon.hpp>
#include <opencc/MaxMatchSegmentation.hpp>

namespace rewrix::platform {
namespace {

// Where Debian's OpenCC keeps its configurations and dictionaries.
constexpr char kOpenccData[] = "/usr/share/opencc/";

// OpenCC's data is valid UTF-8; anything else is dropped rather than guessed at.
std::u16string FromUtf8(const std::string& bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        auto b = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the sequence length: ASCII stands alone, 0xC0–0xDF takes one more
        // byte, 0xE0–0xEF two, 0xF0 and above three, and a stray continuation byte (0x80–0xBF)
        // gives -1.
        int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        // A stray byte, or a sequence cut off by the end of the input, is skipped one byte at a
        // time.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= bytes.size()) {
            ++i;
            continue;
        }
        // The lead byte keeps 6 - extra payload bits: for E4 (extra 2) the mask is 0x0F, and E4 B8
        // AD builds 0x4E2D.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        // Code points beyond the BMP become a surrogate pair: U+20000 is 0x10000 after the
        // subtraction, which gives D840 DC00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// One unit, or two when a high surrogate is followed by a low one, so that an unmatched character
// is copied without splitting a pair; pos must lie inside text.
std::size_t CharLength(std::u16string_view text, std::size_t pos) {
    bool pair = text[pos] >= 0xD800 && text[pos] <= 0xDBFF && pos + 1 < text.size() &&
                text[pos + 1] >= 0xDC00 && text[pos + 1] <= 0xDFFF;
    return pair ? 2 : 1;
}

// A multiply-xor hash over the UTF-16 units; the final fold mixes high bits into the low ones,
// which are the only bits the slot mask keeps.
std::uint64_t Hash(std::u16string_view key) {
    std::uint64_t h = 1469598103934665603ull;
    for (char16_t c : key) {
        h = (h ^ c) * 1099511628211ull;
    }
    return h ^ (h >> 29);
}

} // namespace

// A dictionary's entries with UTF-16 keys, for longest-prefix lookups: a
// hash table of the keys, and for each first unit the key lengths that
// start with it, so that a miss costs one load.
class OpenccConverter::Table {
public:
    // Empty keys are dropped because Finish indexes lengths_ by the key's first unit and sets bit
    // size - 1.
    void Add(std::u16string_view key, std::u16string_view value) {
        if (key.empty()) {
            return;
        }
        // The key is stored right before its value in arena_, and both are addressed by 32-bit
        // offsets and lengths.
        entries_.push_back({static_cast<std::uint32_t>(arena_.size()),
                            static_cast<std::uint32_t>(key.size()),
                            static_cast<std::uint32_t>(arena_.size() + key.size()),
                            static_cast<std::uint32_t>(value.size())});
        arena_ += key;
        arena_ += value;
    }

    void Finish() {
        // The slot count is a power of two, at least 16 and at least twice the entry count, so the
        // table is at most half full and every probe ends on an empty slot: 1000 entries give 2048
        // slots.
        std::size_t size = 16;
        while (size < entries_.size() * 2) {
            size *= 2;
        }
        slots_.assign(size, 0);
        // One mask for each of the 65536 possible first units, so Match reads it with a single
        // index.
        lengths_.assign(0x10000, 0);
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            std::u16string_view key = Key(entries_[e]);
            std::size_t slot = Hash(key) & (size - 1);
            bool duplicate = false;
            // Linear probing to the first empty slot, noting on the way whether the same key is
            // already placed.
            while (slots_[slot] != 0) {
                duplicate = duplicate || Key(entries_[slots_[slot] - 1]) == key;
                slot = (slot + 1) & (size - 1);
            }
            // A later duplicate gets no slot and no length bit, yet stays in entries_, so ForEach
            // still visits it.
            if (duplicate) {
                continue; // the first entry of a key stands
            }
            slots_[slot] = static_cast<std::uint32_t>(e + 1);
            // Keys of 1 to 63 units set bit length - 1; a key of 64 or more units sets only
            // kLongKeys, bit 63, and Match then tries each long length in turn.
            lengths_[key[0]] |= key.size() >= 64 ? kLongKeys : std::uint64_t{1} << (key.size() - 1);
            maxLength_ = std::max(maxLength_, key.size());
        }
    }

    // The length of the longest key that starts `text` at `pos`, its value
    // in *value; 0 when no key does.
    std::size_t Match(std::u16string_view text, std::size_t pos, std::u16string_view* value) const {
        // A zero mask means no key starts with this unit, so the usual miss costs this one load.
        std::uint64_t lengths = lengths_[text[pos]];
        if (lengths == 0) {
            return 0;
        }
        std::size_t room = text.size() - pos;
        // Long keys have no bit of their own, so each length from the longest key (or the rest of
        // the text) down to 64 is tried by hash lookup, longest first.
        if ((lengths & kLongKeys) != 0) {
            for (std::size_t length = std::min(maxLength_, room); length >= 64; --length) {
                if (Find(text.substr(pos, length), value)) {
                    return length;
                }
            }
        }
        // The highest set bit is tried first, so the longest key wins: with bits for lengths 2 and
        // 4, clz gives 60, length 4 is tried, its bit is cleared, then length 2 is tried.
        while ((lengths &= ~kLongKeys) != 0) {
            std::size_t length = 64 - static_cast<std::size_t>(__builtin_clzll(lengths));
            lengths &= ~(std::uint64_t{1} << (length - 1));
            // A length running past the end of the text is skipped, not treated as the end, since
            // shorter ones may still fit.
            if (length <= room && Find(text.substr(pos, length), value)) {
                return length;
            }
        }
        return 0;
    }

    template <typename Visit> void ForEach(Visit visit) const {
        for (const Entry& e : entries_) {
            visit(Key(e), std::u16string_view(arena_).substr(e.valueAt, e.valueLength));
        }
    }

private:
    struct Entry {
        std::uint32_t keyAt, keyLength, valueAt, valueLength;
    };
    static constexpr std::uint64_t kLongKeys = std::uint64_t{1} << 63;

    std::u16string_view Key(const Entry& e) const {
        return std::u16string_view(arena_).substr(e.keyAt, e.keyLength);
    }

    // Probes from the key's hash slot to the first empty one; value may be null when only presence
    // matters, as for the segmentation table.
    bool Find(std::u16string_view key, std::u16string_view* value) const {
        std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = Hash(key) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
            const Entry& e = entries_[slots_[slot] - 1];
            if (Key(e) == key) {
                if (value != nullptr) {
                    *value = std::u16string_view(arena_).substr(e.valueAt, e.valueLength);
                }
                return true;
            }
        }
        return false;
    }

    std::u16string arena_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;   // entry index + 1; 0 is empty
    std::vector<std::uint64_t> lengths_; // by first unit: bit L-1 for keys of L units
    std::size_t maxLength_ = 0;
};

OpenccConverter::OpenccConverter() = default;
OpenccConverter::~OpenccConverter() = default;

const OpenccConverter* OpenccConverter::Get(std::string_view config) {
    static std::mutex mutex;
    // std::less<> lets find take the string_view directly; entries are never erased, so a returned
    // pointer lasts for the program's life.
    static std::map<std::string, std::unique_ptr<OpenccConverter>, std::less<>> loaded;
    std::lock_guard lock(mutex);
    auto it = loaded.find(config);
    if (it == loaded.end()) {
        // A failed load is stored too, as null, so that configuration is not read again and keeps
        // returning null.
        it = loaded.emplace(std::string(config), Load(std::string(config))).first;
    }
    return it->second.get();
}

std::unique_ptr<OpenccConverter> OpenccConverter::Load(const std::string& config) {
    // An empty name or one with a slash is refused, so the file read is always name.json directly
    // inside kOpenccData.
    if (config.empty() || config.find('/') != std::string::npos) {
        return nullptr;
    }
    try {
        opencc::ConverterPtr converter =
            opencc::Config().NewFromFile(kOpenccData + config + ".json");
        // Only max-match segmentation is accepted, because Convert cuts text by longest match.
        auto segmentation =
            std::dynamic_pointer_cast<opencc::MaxMatchSegmentation>(converter->GetSegmentation());
        if (!segmentation) {
            return nullptr;
        }
        std::unique_ptr<OpenccConverter> result(new OpenccConverter);
        // Keyed by OpenCC's dictionary object, so a dictionary used by the segmentation and a
        // conversion, or by two steps, is read once.
        std::map<const opencc::Dict*, std::shared_ptr<const Table>> made;
        auto tableOf = [&made](const opencc::DictPtr& dict) {
            auto it = made.find(dict.get());
            if (it != made.end()) {
                return it->second;
            }
            auto table = std::make_shared<Table>();
            for (const std::unique_ptr<opencc::DictEntry>& entry : *dict->GetLexicon()) {
                table->Add(FromUtf8(entry->Key()), FromUtf8(entry->GetDefault()));
            }
            table->Finish();
            made.emplace(dict.get(), table);
            return std::shared_ptr<const Table>(table);
        };
        // A group inside a group answers with its first dictionary that has a
        // match, as the group itself does: flattened, the order says the same.
        std::vector<std::shared_ptr<const Table>> group;
        // Takes itself as self to recurse, flattening nested groups depth first into group in
        // their order.
        auto addDict = [&](auto& self, const opencc::DictPtr& dict) -> void {
            if (auto inner = std::dynamic_pointer_cast<opencc::DictGroup>(dict)) {
                for (const opencc::DictPtr& d : inner->GetDicts()) {
                    self(self, d);
                }
            } else {
                group.push_back(tableOf(dict));
            }
        };
        result->segmentation_ = tableOf(segmentation->GetDict());
        result->mayChange_.assign(0x10000, false);
        for (const opencc::ConversionPtr& conversion :
             converter->GetConversionChain()->GetConversions()) {
            group.clear();
            addDict(addDict, conversion->GetDict());
            for (const auto& table : group) {
                table->ForEach([&](std::u16string_view key, std::u16string_view value) {
                    for (std::size_t i = 0; i < key.size(); ++i) {
                        // A unit is marked when its entry's value has another length or another
                        // unit at that place: 头发→頭髮 marks both units, while an entry mapping a key
                        // to itself marks none.
                        if (key.size() != value.size() || key[i] != value[i]) {
                            result->mayChange_[key[i]] = true;
                        }
                    }
                });
            }
            result->chain_.push_back(group);
        }
        return result;
    } catch (...) {
        return nullptr;
    }
}

bool OpenccConverter::MayChange(char16_t c) const {
    return mayChange_[c];
}

void OpenccConverter::ConvertSegment(std::u16string_view piece, std::u16string& out) const {
    std::u16string current, next;
    for (std::size_t step = 0; step < chain_.size(); ++step) {
        bool last = step + 1 == chain_.size();
        // The last step appends straight to out; earlier results alternate between next and
        // current by swap, and piece then views current, which stays untouched while the next step
        // writes into next.
        std::u16string& target = last ? out : next;
        if (!last) {
            next.clear();
        }
        for (std::size_t i = 0; i < piece.size();) {
            std::u16string_view value;
            std::size_t length = 0;
            for (const auto& table : chain_[step]) {
                if ((length = table->Match(piece, i, &value)) != 0) {
                    break;
                }
            }
            // No table of the group matches here: one character, a whole surrogate pair, is copied
            // unchanged.
            if (length == 0) {
                length = CharLength(piece, i);
                target.append(piece.substr(i, length));
            } else {
                target.append(value);
            }
            i += length;
        }
        if (!last) {
            current.swap(next);
            piece = current;
        }
    }
    // With no steps the loop never ran, so the piece goes out unchanged.
    if (chain_.empty()) {
        out.append(piece);
    }
}

std::u16string OpenccConverter::Convert(std::u16string_view text,
                                        std::vector<Segment>* segments) const {
    std::u16string out;
    out.reserve(text.size() + text.size() / 8);
    constexpr std::size_t kNone = std::u16string_view::npos;
    std::size_t unknownStart = kNone;
    // Converts one piece and, when segments are wanted, records its place in the source and the
    // place of its result in out, both in UTF-16 units.
    auto emit = [&](std::size_t start, std::size_t length, bool phrase) {
        std::size_t before = out.size();
        ConvertSegment(text.substr(start, length), out);
        if (segments != nullptr) {
            segments->push_back({start, length, phrase, before, out.size() - before});
        }
    };
    // Characters with no segmentation phrase gather into one run, emitted as a single non-phrase
    // piece before the next phrase or at the end: for "AB中国" with only 中国 a key, the pieces are
    // (0, 2, false) and (2, 2, true).
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = segmentation_->Match(text, pos, nullptr);
        if (length == 0) {
            if (unknownStart == kNone) {
                unknownStart = pos;
            }
            pos += CharLength(text, pos);
            continue;
        }
        if (unknownStart != kNone) {
            emit(unknownStart, pos - unknownStart, false);
            unknownStart = kNone;
        }
        emit(pos, length, true);
        pos += length;
    }
    if (unknownStart != kNone) {
        emit(unknownStart, text.size() - unknownStart, false);
    }
    return out;
}

} // namespace rewrix::platform
