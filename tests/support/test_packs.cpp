/*
 * Makes the bytes of packs and pictures in memory, so that nothing here touches the disk.
 */
#include "support/test_packs.h"

#include <zip.h>

namespace keeneye {

std::string ZipPack(const std::string& name, const Pack::Files& files, const std::string& startingFrom) {
    zip_source_t* memory = zip_source_buffer_create(startingFrom.data(), startingFrom.size(), 0, nullptr);
    zip_source_keep(memory);  // Closing the archive gives up one reference.
    // Without earlier bytes there is no archive to read, so the buffer is opened as an empty one.
    zip_t* archive = zip_open_from_source(memory, startingFrom.empty() ? ZIP_TRUNCATE : 0, nullptr);
    zip_set_archive_comment(archive, name.data(), static_cast<zip_uint16_t>(name.size()));
    for (const auto& [entry, bytes] : files) {
        // The source points at the caller's bytes without copying them, and they are read only
        // when the archive closes.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        // An entry that startingFrom already holds under this name is replaced, not doubled.
        const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // A fixed time keeps the file from depending on when it was made.
        zip_file_set_mtime(archive, index, 0, 0);
    }
    zip_close(archive);

    zip_stat_t status;
    zip_source_stat(memory, &status);
    std::string file(status.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, file.data(), file.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return file;
}

std::string BlankPicture(int width, int height) {
    using namespace std::string_literals;
    // With a single colour a pixel takes no bits, so the same data serves for every size.
    std::string file = "RIFF\x1A\0\0\0WEBPVP8L\x0D\0\0\0\x2F"s;
    // Each side is stored less one in 14 bits, so it must lie in 1 to 16384. For 2 by 3 this gives
    // 1 | 2 << 14 | 1 << 28, or 0x10008001, written low byte first.
    const unsigned header = (width - 1) | (height - 1) << 14 | 1 << 28;
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(header >> shift);
    return file + "\x07\x10\x11\x11\x88\x88\xFE\x07\0"s;
}

}  // namespace keeneye
