// Writes a drawn sprite as a PNG whose transparent pixels carry the colour of the art beside them.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

// `surface` is an ARGB32 image surface; false when the file cannot be written.
bool WriteSpritePng(cairo_surface_t* surface, const std::string& file);

}  // namespace art
