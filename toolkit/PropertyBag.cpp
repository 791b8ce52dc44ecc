/*
 * Keeps a control's properties as typed values in an ordered list searched without regard to case.
 * Reads convert the stored value to the type asked for, and writes drop values equal to their
 * default. Integer reads pass through WholeNumberOf and InRange, so text and both integer widths
 * convert into each other. Writes pass CheckWritable first, then Store or Remove. ToText and
 * FromText turn the list into "Key = value" lines and back: ParseValue picks the type from the
 * value's form, and Escaped and Unescaped handle quoted text.
 */
#include "toolkit/PropertyBag.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace rewrix {
namespace {

// Numbers stored as text convert the way a loose stored layout would expect ("12", " -3 ").
std::optional<std::int64_t> WholeNumberOf(const PropertyBag::Value& v) {
    if (auto p = std::get_if<std::int32_t>(&v)) {
        return *p;
    }
    if (auto p = std::get_if<std::int16_t>(&v)) {
        return *p;
    }
    if (auto p = std::get_if<QString>(&v)) {
        bool ok = false;
        // Text goes through a double so "12" and " -3 " both read; nearbyint rounds in the current
        // rounding mode, to even by default, so "12.5" gives 12 and "13.5" gives 14.
        const double d = p->trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d)) {
            return std::nullopt;
        }
        const double r = std::nearbyint(d);
        // Magnitudes beyond 9.0e15 give nothing instead of reaching the 64-bit cast.
        if (std::fabs(r) > 9.0e15) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(r);
    }
    // Fonts, pictures and Unreadable entries are never whole numbers, so integer and boolean reads
    // of them give nothing.
    return std::nullopt;
}

// Narrows to T only when the value fits: a stored 70000 read as 16-bit gives nothing rather than a
// wrapped number, and a missing number stays missing.
template <typename T> std::optional<T> InRange(std::optional<std::int64_t> n) {
    if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<T>(*n);
}

// Quotes and backslashes get a backslash, and newline and carriage return become \n and \r, so
// every value stays on one line and Unescaped reverses it exactly.
QString Escaped(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : s) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\\r");
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// Reads a quoted string starting at `pos`; on success `pos` is just past the closing quote.
std::optional<QString> Unescaped(const QString& s, qsizetype& pos) {
    // Fails unless a quote opens at pos, so a caller can aim it at a value that may not be text.
    if (pos >= s.size() || s[pos] != QLatin1Char('"')) {
        return std::nullopt;
    }
    QString out;
    for (++pos; pos < s.size(); ++pos) {
        const QChar c = s[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return out;
        }
        // A backslash takes the next character literally except n and r; a backslash as the last
        // character fails.
        if (c == QLatin1Char('\\')) {
            if (++pos >= s.size()) {
                return std::nullopt;
            }
            const QChar e = s[pos];
            if (e == QLatin1Char('n')) {
                out += QLatin1Char('\n');
            } else if (e == QLatin1Char('r')) {
                out += QLatin1Char('\r');
            } else {
                out += e;
            }
        } else {
            out += c;
        }
    }
    // Reaching the end without a closing quote is a failure, not a truncated string.
    return std::nullopt;
}

std::optional<PropertyBag::Value> ParseValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        auto s = Unescaped(t, pos);
        // The closing quote must end the value, so "a" b is rejected rather than read as "a".
        if (!s || pos != t.size()) {
            return std::nullopt;
        }
        return PropertyBag::Value{*s};
    }
    if (t.startsWith(QStringLiteral("font(")) && t.endsWith(QLatin1Char(')'))) {
        // Five is the length of "font(", so the face is read from its opening quote, and commas
        // inside the quoted face never reach the split below.
        qsizetype pos = 5;
        auto face = Unescaped(t, pos);
        if (!face) {
            return std::nullopt;
        }
        // The text after the face's closing quote begins with a comma; SkipEmptyParts drops the
        // empty part before it, leaving the six numbers of a value like font("Arial", 9, 400, 0,
        // 0, 0, 0).
        const QStringList rest =
            t.mid(pos, t.size() - pos - 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (rest.size() != 6) {
            return std::nullopt;
        }
        bool ok[6];
        FontDesc f;
        f.face = *face;
        f.points = rest[0].trimmed().toDouble(&ok[0]);
        f.weight = rest[1].trimmed().toInt(&ok[1]);
        f.italic = rest[2].trimmed().toInt(&ok[2]) != 0;
        f.underline = rest[3].trimmed().toInt(&ok[3]) != 0;
        f.strikethrough = rest[4].trimmed().toInt(&ok[4]) != 0;
        f.charset = rest[5].trimmed().toInt(&ok[5]);
        // Any field that fails to convert rejects the whole font, as does a size that is not
        // finite or not positive.
        for (bool b : ok) {
            if (!b) {
                return std::nullopt;
            }
        }
        if (!std::isfinite(f.points) || f.points <= 0) {
            return std::nullopt;
        }
        return PropertyBag::Value{f};
    }
    if (t.startsWith(QStringLiteral("picture(")) && t.endsWith(QLatin1Char(')'))) {
        // Eight is the length of "picture(" and nine adds the closing parenthesis;
        // AbortOnBase64DecodingErrors makes stray characters fail instead of being skipped.
        const QByteArray b64 = t.mid(8, t.size() - 9).trimmed().toLatin1();
        auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            return std::nullopt;
        }
        return PropertyBag::Value{Picture{*decoded}};
    }
    bool ok = false;
    // A trailing % marks a 16-bit value as ToText writes it: "50%" gives 50, while "40000%" is out
    // of range and gives nothing.
    if (t.endsWith(QLatin1Char('%'))) {
        const int n = t.chopped(1).toInt(&ok);
        if (!ok || n < std::numeric_limits<std::int16_t>::min() ||
            n > std::numeric_limits<std::int16_t>::max()) {
            return std::nullopt;
        }
        return PropertyBag::Value{static_cast<std::int16_t>(n)};
    }
    // Base 0 lets the prefix choose the base, so 0x8000000F reads as hexadecimal.
    const qlonglong n = t.toLongLong(&ok, 0);
    if (!ok) {
        return std::nullopt;
    }
    // Colours are written as unsigned hexadecimal (0x8000000F); they keep their 32 bits.
    if (n < std::numeric_limits<std::int32_t>::min() || n > 0xFFFFFFFFLL) {
        return std::nullopt;
    }
    // Values above the signed range keep their bits: 0xFFFFFFFF becomes -1, which the unsigned
    // read turns back into 0xFFFFFFFF.
    return PropertyBag::Value{static_cast<std::int32_t>(static_cast<std::uint32_t>(n))};
}

} // namespace

// Linear search comparing without regard to case; Store never adds a key that matches an existing
// one, so the first match is the only one.
int PropertyBag::IndexOf(const QString& key) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].key.compare(key, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const PropertyBag::Value* PropertyBag::Raw(const QString& key) const {
    const int i = IndexOf(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].value;
}

void PropertyBag::Remove(const QString& key) {
    const int i = IndexOf(key);
    if (i >= 0) {
        // Erasing keeps the remaining entries in their order.
        entries_.erase(entries_.begin() + i);
    }
}

std::vector<QString> PropertyBag::Keys() const {
    std::vector<QString> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) {
        out.push_back(e.key);
    }
    return out;
}

void PropertyBag::SetRaw(const QString& key, Value value) {
    // Skips CheckWritable and the default comparison, so a write failure that has been set does
    // not block it.
    Store(key, std::move(value));
}

void PropertyBag::Store(const QString& key, Value value) {
    const int i = IndexOf(key);
    if (i >= 0) {
        // Replacing keeps the key as first spelled and the entry's place: storing under "caption"
        // after "Caption" leaves "Caption" where it was.
        entries_[static_cast<size_t>(i)].value = std::move(value);
    } else {
        entries_.push_back({key, std::move(value)});
    }
}

// Throws before anything changes, so a failed write leaves the bag as it was.
void PropertyBag::CheckWritable() const {
    if (writeFailure_) {
        throw std::runtime_error(writeFailure_->toStdString());
    }
}

std::optional<std::int32_t> PropertyBag::ReadProperty(const QString& key,
                                                      std::int32_t defaultValue) const {
    const Value* v = Raw(key);
    if (!v) {
        return defaultValue;
    }
    // A present key never falls back to the default: a value that is not a whole number, or does
    // not fit 32 bits, gives nothing.
    return InRange<std::int32_t>(WholeNumberOf(*v));
}

std::optional<std::int16_t> PropertyBag::ReadProperty(const QString& key,
                                                      std::int16_t defaultValue) const {
    const Value* v = Raw(key);
    if (!v) {
        return defaultValue;
    }
    return InRange<std::int16_t>(WholeNumberOf(*v));
}

std::optional<bool> PropertyBag::ReadProperty(const QString& key, bool defaultValue) const {
    const Value* v = Raw(key);
    if (!v) {
        return defaultValue;
    }
    // Text "true" or "false", in any case and with surrounding blanks, is checked first; other
    // text must be a number.
    if (auto s = std::get_if<QString>(v)) {
        if (s->trimmed().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (s->trimmed().compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    auto n = WholeNumberOf(*v);
    if (!n) {
        return std::nullopt;
    }
    // Any non-zero number is true, so the stored -1 and a hand-written 1 both read as true.
    return *n != 0;
}

std::optional<std::uint32_t> PropertyBag::ReadProperty(const QString& key,
                                                       std::uint32_t defaultValue) const {
    const Value* v = Raw(key);
    if (!v) {
        return defaultValue;
    }
    auto n = WholeNumberOf(*v);
    // Accepts both the signed and the unsigned 32-bit range, so colours written through the signed
    // cast read back: a stored -2147483633 gives 0x8000000F.
    if (!n || *n < std::numeric_limits<std::int32_t>::min() || *n > 0xFFFFFFFFLL) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*n);
}

std::optional<QString> PropertyBag::ReadProperty(const QString& key,
                                                 const QString& defaultValue) const {
    const Value* v = Raw(key);
    if (!v) {
        return defaultValue;
    }
    if (auto s = std::get_if<QString>(v)) {
        return *s;
    }
    // Integers read as text come back as decimal digits, 16-bit ones without the % that ToText
    // adds.
    if (auto n = std::get_if<std::int32_t>(v)) {
        return QString::number(*n);
    }
    if (auto n = std::get_if<std::int16_t>(v)) {
        return QString::number(*n);
    }
    return std::nullopt;
}

std::optional<FontDesc> PropertyBag::ReadProperty(const QString& key,
                                                  const FontDesc& defaultValue) const {
    const Value* v = Raw(key);
    if (!v) {
        return defaultValue;
    }
    // Only a stored font reads as a font; text is not converted.
    if (auto f = std::get_if<FontDesc>(v)) {
        return *f;
    }
    return std::nullopt;
}

std::optional<Picture> PropertyBag::ReadProperty(const QString& key,
                                                 const Picture& defaultValue) const {
    const Value* v = Raw(key);
    if (!v) {
        return defaultValue;
    }
    // Only a stored picture reads as a picture; text is not decoded here.
    if (auto p = std::get_if<Picture>(v)) {
        return *p;
    }
    return std::nullopt;
}

void PropertyBag::WriteProperty(const QString& key, std::int32_t value, std::int32_t defaultValue) {
    CheckWritable();
    // Equal to the default means no entry, so a later read returns the caller's default through
    // the missing-key path.
    if (value == defaultValue) {
        Remove(key);
    } else {
        Store(key, value);
    }
}

void PropertyBag::WriteProperty(const QString& key, std::int16_t value, std::int16_t defaultValue) {
    CheckWritable();
    if (value == defaultValue) {
        Remove(key);
    } else {
        Store(key, value);
    }
}

void PropertyBag::WriteProperty(const QString& key, bool value, bool defaultValue) {
    // Booleans become 16-bit -1 or 0 and go through that overload for the writable check and the
    // default comparison: false against a default of true stores 0.
    WriteProperty(key, static_cast<std::int16_t>(value ? -1 : 0),
                  static_cast<std::int16_t>(defaultValue ? -1 : 0));
}

void PropertyBag::WriteProperty(const QString& key, std::uint32_t value,
                                std::uint32_t defaultValue) {
    // The cast keeps the bits, so 0x8000000F is stored as a negative 32-bit number and ToText
    // writes it in signed decimal.
    WriteProperty(key, static_cast<std::int32_t>(value), static_cast<std::int32_t>(defaultValue));
}

void PropertyBag::WriteProperty(const QString& key, const QString& value,
                                const QString& defaultValue) {
    CheckWritable();
    // Text comparison is exact, so a value that differs from the default only by case is still
    // stored.
    if (value == defaultValue) {
        Remove(key);
    } else {
        Store(key, value);
    }
}

void PropertyBag::WriteProperty(const QString& key, const FontDesc& value,
                                const FontDesc& defaultValue) {
    CheckWritable();
    if (value == defaultValue) {
        Remove(key);
    } else {
        Store(key, value);
    }
}

void PropertyBag::WriteProperty(const QString& key, const Picture& value,
                                const Picture& defaultValue) {
    CheckWritable();
    if (value == defaultValue) {
        Remove(key);
    } else {
        Store(key, value);
    }
}

QString PropertyBag::ToText() const {
    QString out;
    for (const Entry& e : entries_) {
        out += e.key;
        out += QStringLiteral(" = ");
        const Value& v = e.value;
        if (auto n = std::get_if<std::int32_t>(&v)) {
            out += QString::number(*n);
        } else if (auto n = std::get_if<std::int16_t>(&v)) {
            // The % suffix lets FromText tell 16-bit values from 32-bit ones.
            out += QString::number(*n) + QLatin1Char('%');
        } else if (auto s = std::get_if<QString>(&v)) {
            out += Escaped(*s);
        } else if (auto f = std::get_if<FontDesc>(&v)) {
            out += QStringLiteral("font(%1, %2, %3, %4, %5, %6, %7)")
                       .arg(Escaped(f->face))
                       .arg(f->points)
                       .arg(f->weight)
                       .arg(f->italic ? 1 : 0)
                       .arg(f->underline ? 1 : 0)
                       .arg(f->strikethrough ? 1 : 0)
                       .arg(f->charset);
        } else if (auto p = std::get_if<Picture>(&v)) {
            out += QStringLiteral("picture(") + QString::fromLatin1(p->data.toBase64()) +
                   QLatin1Char(')');
        } else if (auto u = std::get_if<Unreadable>(&v)) {
            // An Unreadable entry is written as it was read, so a damaged line survives a load and
            // save unchanged.
            out += u->raw;
        }
        out += QLatin1Char('\n');
    }
    return out;
}

PropertyBag PropertyBag::FromText(const QString& text) {
    PropertyBag bag;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Dropping a trailing carriage return makes text with either line ending load the same.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        // The first = splits the line, so a quoted value may itself contain =.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            continue;
        }
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty()) {
            continue;
        }
        const QString rawValue = line.mid(eq + 1).trimmed();
        auto value = ParseValue(rawValue);
        // Through Store, a repeated key overwrites the earlier value but keeps its first spelling
        // and place; a value that does not parse is kept as its raw text.
        bag.Store(key, value ? std::move(*value) : Value{Unreadable{rawValue}});
    }
    return bag;
}

} // namespace rewrix
