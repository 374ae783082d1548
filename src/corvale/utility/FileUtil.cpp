/*
 * Reads, writes and deletes files through the runtime's host, turning each relative path into a
 * native one with makeStoragePath. The plain operations report failure by their return value,
 * while writeText and safeWriteFile throw. safeWriteFile moves the old file aside, lets its caller
 * write the new one and then deletes the backup, so a backup that is still there marks a write
 * that did not finish. recoveryBackup relies on that mark and has to run before the file is read.
 */
#include "corvale/utility/FileUtil.h"

#include "corvale/core/Log.h"
#include "corvale/utility/BitmapUtil.h"
#include "runtime/Player.h"
#include "runtime/display/Bitmap.h"
#include "runtime/host/Files.h"
#include "runtime/host/Graphics.h"

#include <stdexcept>

namespace corvale {
namespace {

constexpr std::string_view LOG_NAME = "FileUtil";
// The three bytes that encode U+FEFF in UTF-8.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr const char* BACKUP_SUFFIX = ".bak";
constexpr int FAST_PNG_QUALITY = 85;

rt::Files& files() {
    return rt::host().files;
}

std::string cannotMove(const std::string& from, const std::string& to) {
    return "Cannot move " + from + " to " + to;
}

// Draws the object into a picture, encodes it and writes the bytes. An empty encoding counts as
// failure and stops before the write, so an existing file is not replaced by an empty one.
bool writeImage(const rt::DisplayObject& target, const std::string& filepath, rt::ImageFormat format,
                std::optional<int> quality) {
    const std::string bytes =
        rt::host().graphics.encode(*BitmapUtil::clipToBitmapData(target), format, quality);
    return !bytes.empty() && FileUtil::writeFile(bytes, filepath);
}

}  // namespace

std::string FileUtil::applicationDirectoryPath() {
    return files().assetsDir();
}

std::string FileUtil::storageDirectoryPath() {
    return files().storageDir();
}

// An empty path stands for the storage folder itself, which is how fileList lists the root by
// default. The result is a native path and must not be passed to the methods that take a relative
// one, as they would resolve it again.
std::string FileUtil::makeStoragePath(const std::string& filepath) {
    return filepath.empty() ? storageDirectoryPath() : files().storagePath(filepath);
}

bool FileUtil::exists(const std::string& filepath) {
    return files().exists(makeStoragePath(filepath));
}

bool FileUtil::isDirectory(const std::string& filepath) {
    return files().isFolder(makeStoragePath(filepath));
}

std::vector<std::string> FileUtil::fileList(const std::string& path) {
    return files().list(makeStoragePath(path));
}

bool FileUtil::deleteFile(const std::string& filepath) {
    if (!files().remove(makeStoragePath(filepath))) {
        Log::logError(LOG_NAME, "deleteFile() @ Failed to delete file. filepath: " + filepath);
        return false;
    }
    return true;
}

bool FileUtil::deleteDirectory(const std::string& path, bool force) {
    // Turns away only a path that exists as something other than a folder. A missing path goes on
    // to removeFolder, whose result decides.
    if (exists(path) && !isDirectory(path)) {
        Log::logError(LOG_NAME, "deleteDirectory() @ A path is not a directory. path: " + path);
        return false;
    }
    if (!files().removeFolder(makeStoragePath(path), force)) {
        Log::logError(LOG_NAME, "deleteDirectory() @ Failed to delete directory. path: " + path);
        return false;
    }
    return true;
}

// Uses the native path as it stands, without makeStoragePath. It throws instead of returning false
// because an exception is what makes safeWriteFile restore the old content.
void FileUtil::writeText(const File& file, std::string_view text) {
    if (!files().write(file.nativePath, text)) {
        throw std::runtime_error("Cannot write " + file.nativePath);
    }
}

bool FileUtil::writeFile(std::string_view target, const std::string& filepath, std::string_view mode) {
    // Any other mode returns false before the disk is touched.
    return mode == "write" && files().write(makeStoragePath(filepath), target);
}

bool FileUtil::writePNG(const rt::DisplayObject& target, const std::string& filepath, bool fastCompression) {
    return writeImage(target, filepath, rt::ImageFormat::Png,
                      fastCompression ? std::optional(FAST_PNG_QUALITY) : std::nullopt);
}

bool FileUtil::writeJPG(const rt::DisplayObject& target, const std::string& filepath, int quality) {
    return writeImage(target, filepath, rt::ImageFormat::Jpeg, quality);
}

std::string FileUtil::readText(const std::string& filepath, bool removeBOM) {
    // A file that cannot be read and an empty file give the same result; use exists to tell them
    // apart.
    std::string text = files().read(makeStoragePath(filepath)).value_or("");
    if (removeBOM && text.starts_with(BYTE_ORDER_MARK)) {
        text.erase(0, BYTE_ORDER_MARK.size());
    }
    return text;
}

rt::PicturePtr FileUtil::readBitmapDataFile(const std::string& filepath) {
    // Null both when the file cannot be read and when its bytes do not decode.
    const auto bytes = files().read(makeStoragePath(filepath));
    return bytes ? rt::host().graphics.decode(*bytes) : nullptr;
}

rt::Ref<rt::Bitmap> FileUtil::readPNGtoBitmap(const std::string& filepath) {
    // The picture is passed on unchecked, so a null one reaches the Bitmap constructor.
    return rt::make<rt::Bitmap>(readBitmapDataFile(filepath));
}

// For "save.json" the old content waits in "save.json.bak". If the program stops between the two
// moves, the backup stays on disk and recoveryBackup can put it back.
void FileUtil::safeWriteFile(const std::string& filepath, const std::function<void(const File&)>& writeFunc) {
    const std::string file = makeStoragePath(filepath);
    const std::string backup = file + BACKUP_SUFFIX;
    // Moved, not copied: a copy could be cut off, and recovery would then put that stump over the intact
    // file.
    if (files().exists(file) && !files().rename(file, backup)) {
        throw std::runtime_error(cannotMove(file, backup));
    }
    try {
        // Failure shows only as an exception derived from std::exception. A step that uses a
        // method returning bool has to check the result and throw by itself.
        writeFunc({file});
        if (!files().remove(backup)) {  // The next recovery would undo this write.
            throw std::runtime_error("Cannot delete " + backup);
        }
    } catch (const std::exception& writeError) {
        // A first write has no backup, so there is nothing to restore and the error is just passed
        // on. When deleting the backup was what failed, this also takes back the finished write,
        // so an error leaves the old content in place.
        if (files().exists(backup) && !files().rename(backup, file)) {
            // Both causes go into one message, since this exception replaces the first. The backup
            // was not moved and remains for recoveryBackup.
            throw std::runtime_error(
                "safeWriteFile failed and backup restore also failed. filepath=" + filepath +
                ",\nWriteError: " + writeError.what() + "\nRestoreError: " + cannotMove(backup, file));
        }
        throw;
    }
}

bool FileUtil::recoveryBackup(const std::string& filepath) {
    const std::string file = makeStoragePath(filepath);
    const std::string backup = file + BACKUP_SUFFIX;
    // The usual case: a completed safe write has deleted its backup. This returns false without a
    // log line, whereas a failed recovery also returns false but logs the reason.
    if (!files().exists(backup)) {
        return false;
    }
    if (!files().rename(backup, file)) {
        Log::print("FileUtil: Failed to recover backup for " + filepath + " : " + cannotMove(backup, file));
        return false;
    }
    Log::print("FileUtil: Recovered backup for " + filepath);
    return true;
}

}  // namespace corvale
