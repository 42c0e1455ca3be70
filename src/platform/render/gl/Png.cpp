/*
 * Encodes a picture with stb and streams the bytes to a file through a callback.
 */
#include "platform/render/gl/Png.h"

#include <stb_image_write.h>

#include <fstream>

namespace zd {

bool SavePng(const Texture& picture, const std::filesystem::path& path) {
  std::error_code ignored;  // Opening the file fails in its turn.
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  // The callback cannot report a failed write, but the stream remembers it, and flushing brings
  // out errors still held in the buffer.
  return stbi_write_png_to_func(write, &file, picture.width, picture.height, sizeof(Rgba8), picture.pixels.data(), 0) &&
         file.flush();
}

}  // namespace zd
