#pragma once
// The one way to rewrite a whole file so that nothing is lost: the new content goes under a
// temporary name in the same folder, is flushed to disk, and is then renamed over the old name.
// At every moment the file is either the whole old one or the whole new one.
//
// Files rewritten this way are replaced by a new inode: a caller holding the old file open must
// reopen it afterwards to see the new content.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {

// The steps of a rewrite, in order; a test seam can fail any of them.
enum class RewriteStep { Create, Write, Flush, Rename };

// Test seam: asked before each step; returning true makes that step fail as a disk error would.
class RewriteFaults {
public:
    virtual ~RewriteFaults() = default;
    virtual bool failAt(RewriteStep step, const std::string& finalPath) = 0;
};

// Installs the seam for the current thread until the guard goes; tests only.
class ScopedRewriteFaults {
public:
    explicit ScopedRewriteFaults(RewriteFaults& faults);
    ~ScopedRewriteFaults();
    ScopedRewriteFaults(const ScopedRewriteFaults&) = delete;
    ScopedRewriteFaults& operator=(const ScopedRewriteFaults&) = delete;

private:
    RewriteFaults* previous_;
};

// Whether a rewrite waits for the disk. Flushed: the new content is on disk before the rename, and
// the rename itself before the call returns. LeftToSystem: still never half a file under the name
// (temporary file, then rename), but the system writes it back in its own time, so a power cut can
// leave the old file, or a damaged new one; only for files the program rebuilds from others when
// they do not fit them.
enum class Durability { Flushed, LeftToSystem };

// Replaces path with bytes (creating it when missing). False when any step failed; the file at
// path is then untouched and the temporary file is removed.
bool replaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                 Durability durability = Durability::Flushed);

// Replaces path, as replaceFile does, with what `produce` hands to `write` block by block, in
// order: for content made as it is written (a whole member file of new records), which would
// otherwise be made whole in memory first. False when produce returns false or a step failed;
// the file at path is then untouched.
using BlockWriter = std::function<bool(const std::uint8_t* data, std::size_t size)>;
bool replaceFileInBlocks(const std::string& path, const std::function<bool(const BlockWriter& write)>& produce,
                         Durability durability = Durability::Flushed);

// Copies source onto target through a small buffer, crash-safely as replaceFile does.
// False when the source cannot be read or a step failed (target then untouched).
bool copyFileSafely(const std::string& source, const std::string& target);

// A purge's swap: afterwards path holds newBytes and backupPath holds what path held before
// (a missing path counts as empty). The backup is written first, then path is replaced, so a
// failure at any step leaves path whole (old or new) and reports false.
bool replaceFileKeepingBackup(const std::string& path, const std::string& backupPath,
                              const std::vector<std::uint8_t>& newBytes);

// The last step of a rewrite done in stages (several files copied first, then all put in
// place): renames from over to and flushes the folder. The Rename step of the seam applies.
bool renameIntoPlace(const std::string& from, const std::string& to);

// Flushes a folder's entry list so that a rename in it survives a power cut.
void syncFolderOf(const std::string& path);

// The temporary name a rewrite of path uses (same folder).
std::string temporaryNameFor(const std::string& path);

}  // namespace core
