#pragma once
// Fixed-length record files opened shared for reading and writing, and whole-file index images.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

// Record numbers are signed 16-bit throughout, so no file holds more than this.
inline constexpr int MaxRecords = 32767;

// A plain file kept open for positioned reads and writes; created when missing.
class BlockFile {
public:
    BlockFile() = default;
    BlockFile(const BlockFile&) = delete;
    BlockFile& operator=(const BlockFile&) = delete;
    BlockFile(BlockFile&& other) noexcept;
    BlockFile& operator=(BlockFile&& other) noexcept;
    ~BlockFile();

    // Returns 0 on success, otherwise the errno of the failure.
    int open(const std::string& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    std::int64_t length() const;
    // Bytes actually read; a short read leaves the rest of the buffer untouched.
    std::int64_t readAt(std::int64_t offset, void* data, std::int64_t size) const;
    bool writeAt(std::int64_t offset, const void* data, std::int64_t size);
    // Pushes what was written to the disk; false when the system reports a failed write.
    bool flush();

private:
    int fd_ = -1;
    std::string path_;
};

template <typename Rec>
class RecordFile {
public:
    static constexpr int RecordLength = static_cast<int>(Rec::RecordSize);

    int open(const std::string& path) { return file_.open(path); }
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }
    const std::string& path() const { return file_.path(); }
    bool flush() { return file_.flush(); }

    // Count = length / record length; a partial last record is not counted.
    int count() const {
        if (!file_.isOpen()) return 0;
        std::int64_t n = file_.length() / RecordLength;
        return n > MaxRecords ? MaxRecords : static_cast<int>(n);
    }
    std::optional<Rec> read(int number) const {
        if (number < 1 || number > count()) return std::nullopt;
        typename Rec::Image image{};
        if (file_.readAt(static_cast<std::int64_t>(number - 1) * RecordLength, image.data(), RecordLength) != RecordLength)
            return std::nullopt;
        return Rec::decode(image);
    }
    // The first `size` bytes of record `number`, undecoded, for a caller that needs a few fields of
    // many records and has taken count() once (it checks the number against that count itself).
    // False on a short read.
    bool readImage(int number, std::uint8_t* into, int size = RecordLength) const {
        if (number < 1 || size < 0 || size > RecordLength) return false;
        return file_.readAt(static_cast<std::int64_t>(number - 1) * RecordLength, into, size) == size;
    }
    bool write(int number, const Rec& rec) {
        if (number < 1 || number > MaxRecords) return false;
        auto image = rec.encode();
        return file_.writeAt(static_cast<std::int64_t>(number - 1) * RecordLength, image.data(), RecordLength);
    }
    // Calls visit(number, image) for records 1 to count() in order, with image pointing at the
    // record's RecordLength bytes. The file is read in large blocks, so a pass over every record
    // costs about one read of the file instead of one read per record. Records a short read
    // leaves out are not visited.
    template <typename Visit>
    void forEachImage(Visit visit) const {
        forEachImageUpTo(count(), visit);
    }
    // As forEachImage, over records 1 to at most limit: a caller that sized its arrays from a
    // count it took earlier passes that count, so records another computer appends meanwhile
    // are never visited. Returns how many records were visited.
    template <typename Visit>
    int forEachImageUpTo(int limit, Visit visit) const {
        const int now = count();
        const int total = limit < now ? limit : now;
        int visited = 0;
        const int perBlock = BlockBytes / RecordLength > 0 ? BlockBytes / RecordLength : 1;
        std::vector<std::uint8_t> block(static_cast<std::size_t>(perBlock) * RecordLength);
        for (int first = 1; first <= total; first += perBlock) {
            const int wanted = total - first + 1 < perBlock ? total - first + 1 : perBlock;
            const std::int64_t got = file_.readAt(static_cast<std::int64_t>(first - 1) * RecordLength, block.data(),
                                                  static_cast<std::int64_t>(wanted) * RecordLength);
            const int whole = static_cast<int>(got / RecordLength);
            for (int i = 0; i < whole; ++i) visit(first + i, block.data() + static_cast<std::size_t>(i) * RecordLength);
            visited += whole;
            if (whole < wanted) break;
        }
        return visited;
    }
    // Returns the new record number, or 0 when the file is full or the write failed.
    int append(const Rec& rec) {
        int number = count() + 1;
        if (!isOpen() || number > MaxRecords || !write(number, rec)) return 0;
        return number;
    }

private:
    static constexpr int BlockBytes = 1 << 17;  // few reads, and a buffer small enough to be cheap to get
    BlockFile file_;
};

// Whole-file images (the index files): read whole, or deleted and written whole.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path);
// Test set-up and sample data only: program code rewrites files through core/SafeFile.h.
bool writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool fileExists(const std::string& path);
bool removeFile(const std::string& path);

}  // namespace core
