/* freexl includes this on Windows and uses nothing of it. */
#ifndef ZORVAT_WINDOWS_LOCALCHARSET_H
#define ZORVAT_WINDOWS_LOCALCHARSET_H
#endif
