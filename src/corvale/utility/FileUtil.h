#pragma once

#include "runtime/Ref.h"
#include "runtime/draw/Picture.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Bitmap;
class DisplayObject;
}  // namespace rt

namespace corvale {

/// Files in the app's storage folder. Every path given is relative to that folder.
class FileUtil {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    /// The file that a safe write hands to its write step.
    struct File {
        std::string nativePath;
    };

    static std::string applicationDirectoryPath();
    static std::string storageDirectoryPath();
    static std::string makeStoragePath(const std::string& filepath);

    static bool exists(const std::string& filepath);
    static bool isDirectory(const std::string& filepath);
    /// Native paths; empty when there is no such folder.
    static std::vector<std::string> fileList(const std::string& path = "");
    /// True when it is gone afterwards.
    static bool deleteFile(const std::string& filepath);
    /// Without `force` only an empty folder is deleted.
    static bool deleteDirectory(const std::string& path, bool force = true);

    /// Throws std::runtime_error unless the text has reached the disk.
    static void writeText(const File& file, std::string_view text);
    /// "write", which replaces the content, is the only mode.
    static bool writeFile(std::string_view target, const std::string& filepath,
                          std::string_view mode = "write");
    static bool writePNG(const rt::DisplayObject& target, const std::string& filepath,
                         bool fastCompression = false);
    static bool writeJPG(const rt::DisplayObject& target, const std::string& filepath, int quality = 80);

    /// Empty when the file cannot be read.
    static std::string readText(const std::string& filepath, bool removeBOM = true);
    /// Null when the file is no picture.
    static rt::PicturePtr readBitmapDataFile(const std::string& filepath);
    static rt::PicturePtr readPNG(const std::string& filepath) { return readBitmapDataFile(filepath); }
    static rt::PicturePtr readJPG(const std::string& filepath) { return readBitmapDataFile(filepath); }
    static rt::Ref<rt::Bitmap> readPNGtoBitmap(const std::string& filepath);
    static rt::Ref<rt::Bitmap> readJPGtoBitmap(const std::string& filepath) {
        return readPNGtoBitmap(filepath);
    }

    /// Keeps the old content as "<filepath>.bak" while `writeFunc` writes the new. When that throws, the old
    /// content is put back and the error passed on.
    static void safeWriteFile(const std::string& filepath, const std::function<void(const File&)>& writeFunc);
    /// Undoes a safe write that was cut off; call it before reading. True when a backup was put back.
    static bool recoveryBackup(const std::string& filepath);
};

}  // namespace corvale
