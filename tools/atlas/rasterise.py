"""Draws SVG files with librsvg inside this process, which spares a program start for every sprite."""

import ctypes
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_uint32, c_void_p

from PIL import Image

_ARGB32 = 0


class _Error(ctypes.Structure):
    _fields_ = [("domain", c_uint32), ("code", c_int), ("message", c_char_p)]


def _function(library, name, result, *arguments):
    function = getattr(ctypes.CDLL(library), name)
    function.restype, function.argtypes = result, arguments
    return function


_ErrorOut = POINTER(POINTER(_Error))
_open = _function("librsvg-2.so.2", "rsvg_handle_new_from_file", c_void_p, c_char_p, _ErrorOut)
_render = _function("librsvg-2.so.2", "rsvg_handle_render_document", c_int, c_void_p, c_void_p, c_void_p, _ErrorOut)
_close = _function("libgobject-2.0.so.0", "g_object_unref", None, c_void_p)
_new_surface = _function("libcairo.so.2", "cairo_image_surface_create_for_data", c_void_p, c_void_p, *[c_int] * 4)
_free_surface = _function("libcairo.so.2", "cairo_surface_destroy", None, c_void_p)
_new_context = _function("libcairo.so.2", "cairo_create", c_void_p, c_void_p)
_free_context = _function("libcairo.so.2", "cairo_destroy", None, c_void_p)
_scale = _function("libcairo.so.2", "cairo_scale", None, c_void_p, c_double, c_double)


def rasterise(path, width, height, scale):
    """The drawing of `width` by `height` units as a premultiplied image with `scale` pixels to the unit."""
    error = POINTER(_Error)()
    handle = _open(bytes(path), byref(error))
    if not handle:
        raise ValueError(error.contents.message.decode())

    size = (width * scale, height * scale)
    pixels = ctypes.create_string_buffer(size[0] * size[1] * 4)
    surface = _new_surface(pixels, _ARGB32, *size, size[0] * 4)
    context = _new_context(surface)
    _scale(context, scale, scale)
    drawn = _render(handle, context, (c_double * 4)(0, 0, width, height), byref(error))
    _free_context(context)
    _free_surface(surface)
    _close(handle)
    if not drawn:
        raise ValueError(error.contents.message.decode())
    return Image.frombytes("RGBa", size, pixels.raw, "raw", "BGRa")
