#pragma once
// Fixed-length record files opened shared for reading and writing, and whole-file index images.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {

// Record numbers are signed 16-bit throughout, so no file holds more than this.
inline constexpr int MaxRecords = 32767;

// The leading bytes of an open file, for a pass that visits many records: mapped into memory where
// the system allows (no copy; pages the system has cached cost no read), otherwise read in one go.
// What another program writes in place while the view lives may or may not show in it. The file
// must not shrink below the view meanwhile: record files only ever grow in place (a purge puts a
// new file under the name, and the view keeps the old one), so none does.
class FileView {
public:
    FileView() = default;
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;
    FileView(FileView&& other) noexcept;
    FileView& operator=(FileView&& other) noexcept;
    ~FileView();

    const std::uint8_t* data() const { return data_; }
    std::int64_t size() const { return size_; }
    // Mapped, so it shows the file as it is now wherever it reaches (a copy shows it as it was).
    bool mapped() const { return mapped_ != nullptr; }

    // The first `size` bytes of an open file (the caller knows it holds them); the descriptor may
    // be closed afterwards.
    static FileView of(int fd, std::int64_t size);

private:
    void release();
    const std::uint8_t* data_ = nullptr;
    std::int64_t size_ = 0;
    void* mapped_ = nullptr;           // the mapping, when there is one
    std::vector<std::uint8_t> copy_;   // else what was read
};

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
    // The first `length` bytes (fewer when the file is shorter, none when it cannot be read).
    FileView view(std::int64_t length) const;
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

    int open(const std::string& path) {
        seen_.reset();
        return file_.open(path);
    }
    void close() {
        seen_.reset();
        file_.close();
    }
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
    // record's RecordLength bytes. The file is seen in place (images()), so a pass over every
    // record costs about one read of the file instead of one read per record. Records beyond a
    // short file are not visited.
    template <typename Visit>
    void forEachImage(Visit visit) const {
        forEachImageUpTo(count(), visit);
    }
    // As forEachImage, over records 1 to at most limit: a caller that sized its arrays from a
    // count it took earlier passes that count, so records another computer appends meanwhile
    // are never visited. Returns how many records were visited.
    template <typename Visit>
    int forEachImageUpTo(int limit, Visit visit) const {
        const Images all = images(limit);
        for (int n = 1; n <= all.count(); ++n) visit(n, all.image(n));
        return all.count();
    }
    // Records 1 to at most limit (a count the caller took once) seen in place, for a pass that
    // visits many of them in any order: no read call per record, and no copy of the file.
    class Images {
    public:
        int count() const { return count_; }
        // Record number 1 to count().
        const std::uint8_t* image(int number) const {
            return view_->data() + static_cast<std::size_t>(number - 1) * RecordLength;
        }

    private:
        friend class RecordFile;
        std::shared_ptr<const FileView> view_;
        int count_ = 0;
    };
    Images images(int limit) const {
        Images out;
        const int now = count();
        const int wanted = limit < now ? (limit > 0 ? limit : 0) : now;
        if (wanted <= 0) return out;
        const std::int64_t needed = static_cast<std::int64_t>(wanted) * RecordLength;
        // The mapping is kept for the next pass while it reaches far enough: a listing shown again
        // then finds its pages in place instead of mapping them anew. Only records within the
        // count taken just now are ever looked at, so a file that shrank meanwhile is never read
        // past its end through the older, longer mapping.
        std::shared_ptr<const FileView> view = seen_;
        if (!view || view->size() < needed) {
            view = std::make_shared<const FileView>(file_.view(file_.length()));
            seen_ = view->mapped() ? view : nullptr;  // a copy would not show later writes
        }
        out.count_ = static_cast<int>(std::min(needed, view->size()) / RecordLength);
        out.view_ = std::move(view);
        return out;
    }
    Images images() const { return images(count()); }

    // Returns the new record number, or 0 when the file is full or the write failed.
    int append(const Rec& rec) {
        int number = count() + 1;
        if (!isOpen() || number > MaxRecords || !write(number, rec)) return 0;
        return number;
    }

private:
    BlockFile file_;
    mutable std::shared_ptr<const FileView> seen_;  // the last mapping of the file, kept for the next pass
};

// The first `length` bytes of a regular file (fewer when it is shorter), seen as FileView does;
// empty when it is no regular file or cannot be opened.
FileView viewOfFile(const std::string& path, std::int64_t length);

// Whole-file images (the index files): read whole, or deleted and written whole.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path);
// Test set-up and sample data only: program code rewrites files through core/SafeFile.h.
bool writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool fileExists(const std::string& path);
bool removeFile(const std::string& path);

}  // namespace core
