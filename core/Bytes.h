#pragma once
// Fixed-width record fields and the little-endian codec every record file uses.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace core {

// Text held as it is on disk: N single-byte (Windows-1252) characters, space padded.
template <std::size_t N>
struct FixedText {
    std::array<char, N> bytes{};

    FixedText() { bytes.fill(' '); }
    FixedText(std::string_view s) { set(s); }  // NOLINT: assigning text is the common case
    FixedText(const char* s) { set(s); }       // NOLINT
    FixedText(const std::string& s) { set(s); }  // NOLINT
    FixedText& operator=(std::string_view s) { set(s); return *this; }
    FixedText& operator=(const char* s) { set(s); return *this; }
    FixedText& operator=(const std::string& s) { set(s); return *this; }

    static constexpr std::size_t size() { return N; }
    // Longer text is cut, shorter text padded with spaces.
    void set(std::string_view s) {
        bytes.fill(' ');
        std::memcpy(bytes.data(), s.data(), s.size() < N ? s.size() : N);
    }
    void fillWith(char c) { bytes.fill(c); }
    std::string str() const { return std::string(bytes.data(), N); }
    // Leading and trailing spaces removed, as the record readers do.
    std::string trimmed() const;
    bool operator==(const FixedText&) const = default;
};

std::string trimSpaces(std::string_view s);

template <std::size_t N>
std::string FixedText<N>::trimmed() const {
    return trimSpaces(std::string_view(bytes.data(), N));
}

// A text field counts as blank when its trimmed text sorts below "1".
inline bool isBlank(std::string_view trimmedText) { return trimmedText < std::string_view("1"); }

// Bytes the program never interprets but must carry through a read-modify-write.
template <std::size_t N>
struct RawBytes {
    std::array<std::uint8_t, N> bytes{};
    bool operator==(const RawBytes&) const = default;
};

// Reads fields one after another from a record image.
class FieldReader {
public:
    explicit FieldReader(const std::uint8_t* data) : p_(data) {}
    void operator()(std::int16_t& v) { v = static_cast<std::int16_t>(p_[0] | (p_[1] << 8)); p_ += 2; }
    void operator()(std::int32_t& v) {
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p_[0]) | (static_cast<std::uint32_t>(p_[1]) << 8) |
                                      (static_cast<std::uint32_t>(p_[2]) << 16) | (static_cast<std::uint32_t>(p_[3]) << 24));
        p_ += 4;
    }
    void operator()(float& v) {
        std::int32_t bits;
        (*this)(bits);
        v = std::bit_cast<float>(bits);
    }
    void operator()(double& v) {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(p_[i]) << (8 * i);
        p_ += 8;
        v = std::bit_cast<double>(bits);
    }
    template <std::size_t N>
    void operator()(FixedText<N>& t) { std::memcpy(t.bytes.data(), p_, N); p_ += N; }
    template <std::size_t N>
    void operator()(RawBytes<N>& r) { std::memcpy(r.bytes.data(), p_, N); p_ += N; }
    template <typename T, std::size_t N>
    void operator()(std::array<T, N>& a) { for (auto& e : a) (*this)(e); }
    const std::uint8_t* position() const { return p_; }

private:
    const std::uint8_t* p_;
};

// Field types whose record bytes are the bytes this machine holds them in: text and raw spans
// always, numbers on a little-endian machine.
template <typename T>
inline constexpr bool storedAsHeld = std::endian::native == std::endian::little && std::is_arithmetic_v<T>;
template <std::size_t N>
inline constexpr bool storedAsHeld<FixedText<N>> = sizeof(FixedText<N>) == N;
template <std::size_t N>
inline constexpr bool storedAsHeld<RawBytes<N>> = sizeof(RawBytes<N>) == N;

// Writes fields one after another into a record image.
class FieldWriter {
public:
    explicit FieldWriter(std::uint8_t* data) : p_(data) {}
    void operator()(const std::int16_t& v) {
        auto u = static_cast<std::uint16_t>(v);
        p_[0] = static_cast<std::uint8_t>(u); p_[1] = static_cast<std::uint8_t>(u >> 8); p_ += 2;
    }
    void operator()(const std::int32_t& v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) p_[i] = static_cast<std::uint8_t>(u >> (8 * i));
        p_ += 4;
    }
    void operator()(const float& v) { (*this)(std::bit_cast<std::int32_t>(v)); }
    void operator()(const double& v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) p_[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        p_ += 8;
    }
    template <std::size_t N>
    void operator()(const FixedText<N>& t) { std::memcpy(p_, t.bytes.data(), N); p_ += N; }
    template <std::size_t N>
    void operator()(const RawBytes<N>& r) { std::memcpy(p_, r.bytes.data(), N); p_ += N; }
    template <typename T, std::size_t N>
    void operator()(const std::array<T, N>& a) {
        // A run of fields stored as they are held is one copy instead of a store per field (a
        // member's history is hundreds of them).
        if constexpr (storedAsHeld<T>) {
            static_assert(sizeof a == N * sizeof(T));
            std::memcpy(p_, a.data(), sizeof a);
            p_ += sizeof a;
        } else {
            for (const auto& e : a) (*this)(e);
        }
    }
    const std::uint8_t* position() const { return p_; }

private:
    std::uint8_t* p_;
};

// Walks a record's field list to find where one field starts in the record image, so code that
// needs a single field from many images (an index rebuild) reads it without decoding the rest,
// from the same field list the codec uses.
class FieldOffsetFinder {
public:
    explicit FieldOffsetFinder(const void* target) : target_(target) {}
    void operator()(const std::int16_t& v) { at(&v, 2); }
    void operator()(const std::int32_t& v) { at(&v, 4); }
    void operator()(const float& v) { at(&v, 4); }
    void operator()(const double& v) { at(&v, 8); }
    template <std::size_t N>
    void operator()(const FixedText<N>& t) { at(&t, N); }
    template <std::size_t N>
    void operator()(const RawBytes<N>& r) { at(&r, N); }
    template <typename T, std::size_t N>
    void operator()(const std::array<T, N>& a) { for (const auto& e : a) (*this)(e); }
    std::size_t offset() const { return offset_; }

private:
    void at(const void* field, std::size_t width) {
        if (field == target_ && offset_ == npos) offset_ = position_;
        position_ += width;
    }
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    const void* target_;
    std::size_t position_ = 0;
    std::size_t offset_ = npos;
};

// Offset of a field in the record image, e.g. fieldOffset(&MemberRecord::MemberNumber) is 188.
template <typename Rec, typename Field>
std::size_t fieldOffset(Field Rec::*field) {
    Rec r;
    FieldOffsetFinder finder(&(r.*field));
    Rec::fields(finder, r);
    return finder.offset();
}

// Gives a record struct decode/encode from one list of its fields, so the
// read and write layouts can never drift apart. Rec::fields(io, rec) names the fields in order.
template <typename Rec, std::size_t Size>
struct RecordCodec {
    static constexpr std::size_t RecordSize = Size;
    using Image = std::array<std::uint8_t, Size>;

    static Rec decode(const std::uint8_t* data) {
        Rec r;
        FieldReader in(data);
        Rec::fields(in, r);
        return r;
    }
    static Rec decode(const Image& image) { return decode(image.data()); }
    Image encode() const {
        Image image{};
        FieldWriter out(image.data());
        Rec::fields(out, static_cast<const Rec&>(*this));
        return image;
    }
};

}  // namespace core
