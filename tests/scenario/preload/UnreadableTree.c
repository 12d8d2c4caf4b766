// Loaded with LD_PRELOAD into a game under test: every open of a file below the folder named
// by CRUNCHPUP_UNREADABLE_TREE fails as if the file were missing and is named on stderr. An
// installed game run this way with the source tree named proves it reads only its own copy of
// the data, although the source tree is still on this machine.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>

static int refused(const char* path) {
  const char* tree = getenv("CRUNCHPUP_UNREADABLE_TREE");
  if (!tree || !*tree || !path) return 0;
  const size_t length = strlen(tree);
  if (strncmp(path, tree, length) != 0 || (path[length] != '/' && path[length] != '\0')) return 0;
  fprintf(stderr, "unreadable tree: refused to open %s\n", path);
  errno = ENOENT;
  return 1;
}

// A mode is passed only when a file may be created; reading it otherwise is undefined.
static mode_t modeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
}

#define NEXT(name, type) ((type)dlsym(RTLD_NEXT, name))

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = modeOf(flags, args);
  va_end(args);
  if (refused(path)) return -1;
  return NEXT("open", int (*)(const char*, int, ...))(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = modeOf(flags, args);
  va_end(args);
  if (refused(path)) return -1;
  return NEXT("open64", int (*)(const char*, int, ...))(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = modeOf(flags, args);
  va_end(args);
  if (refused(path)) return -1;
  return NEXT("openat", int (*)(int, const char*, int, ...))(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = modeOf(flags, args);
  va_end(args);
  if (refused(path)) return -1;
  return NEXT("openat64", int (*)(int, const char*, int, ...))(folder, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode) {
  if (refused(path)) return NULL;
  return NEXT("fopen", FILE* (*)(const char*, const char*))(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  if (refused(path)) return NULL;
  return NEXT("fopen64", FILE* (*)(const char*, const char*))(path, mode);
}
