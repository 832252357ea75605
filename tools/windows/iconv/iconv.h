/* The part of iconv that freexl uses, on Windows: conversions to UTF-8 only. */
#ifndef ZORVAT_WINDOWS_ICONV_H
#define ZORVAT_WINDOWS_ICONV_H

#include <stddef.h>

typedef void* iconv_t;

iconv_t iconv_open(const char* to, const char* from);
size_t iconv(iconv_t converter, char** in, size_t* inLeft, char** out, size_t* outLeft);
int iconv_close(iconv_t converter);

#endif
