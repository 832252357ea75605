/* iconv for freexl on Windows, through the system's own code pages: freexl turns an .xls
   file's strings into UTF-8 from the code page the file names ("CP1254", "UTF-16LE",
   "ASCII", "MacRoman"). A whole string is converted at once, as freexl asks. */
#include "iconv.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

/* The Windows code page of an encoding's name; 1200 stands for UTF-16LE. */
static UINT CodePageOf(const char* name) {
  if (strcmp(name, "UTF-16LE") == 0) return 1200;
  if (strcmp(name, "ASCII") == 0) return 20127;
  if (strcmp(name, "MacRoman") == 0) return 10000;
  if (strcmp(name, "CP1361") == 0) return 1361;
  if (strncmp(name, "CP", 2) == 0) return (UINT)strtoul(name + 2, NULL, 10);
  return 0;
}

iconv_t iconv_open(const char* to, const char* from) {
  UINT page = CodePageOf(from);
  if (strcmp(to, "UTF-8") != 0 || page == 0 || (page != 1200 && !IsValidCodePage(page))) {
    errno = EINVAL;
    return (iconv_t)-1;
  }
  return (iconv_t)(UINT_PTR)page;
}

/* Converts all of *in or nothing: a character the code page lacks or a too small output
   fails with EILSEQ or E2BIG, and the caller discards the string. */
size_t iconv(iconv_t converter, char** in, size_t* inLeft, char** out, size_t* outLeft) {
  if (in == NULL || *in == NULL) return 0; /* no shift state to reset */
  UINT page = (UINT)(UINT_PTR)converter;
  int wide = 0;
  WCHAR* text = NULL;
  if (page == 1200) {
    wide = (int)(*inLeft / 2);
    text = (WCHAR*)malloc(sizeof(WCHAR) * (wide + 1));
    if (text != NULL) memcpy(text, *in, sizeof(WCHAR) * wide);
  } else {
    wide = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, *in, (int)*inLeft, NULL, 0);
    if (wide > 0 || *inLeft == 0) text = (WCHAR*)malloc(sizeof(WCHAR) * (wide + 1));
    if (text != NULL && wide > 0) MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, *in, (int)*inLeft, text, wide);
  }
  if (text == NULL) {
    errno = EILSEQ;
    return (size_t)-1;
  }
  int bytes = wide == 0 ? 0 : WideCharToMultiByte(CP_UTF8, 0, text, wide, NULL, 0, NULL, NULL);
  if (wide > 0 && (bytes == 0 || (size_t)bytes > *outLeft)) {
    free(text);
    errno = bytes == 0 ? EILSEQ : E2BIG;
    return (size_t)-1;
  }
  if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, text, wide, *out, bytes, NULL, NULL);
  free(text);
  *in += *inLeft;
  *inLeft = 0;
  *out += bytes;
  *outLeft -= (size_t)bytes;
  return 0;
}

int iconv_close(iconv_t converter) {
  (void)converter;
  return 0;
}
