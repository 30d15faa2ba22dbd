#pragma once
// The Russian texts of file failures, one per cause, for every file the
// program reads or writes: project files, reports, page pictures, JSON. The
// windows show them as they are and the command line prints them.
#include <string>
#include <string_view>

namespace loris {

// The cause of a failed system call in Russian ("Нет места на устройстве"),
// starting with a capital letter and without a final full stop.
std::string FileErrorReason(int errno_value);

// «Не удается записать файл "PATH": REASON.»
std::string CannotWriteFileMessage(std::string_view path, std::string_view reason);
std::string CannotWriteFileMessage(std::string_view path, int errno_value);

// «Не удается открыть файл "PATH": REASON.»
std::string CannotOpenFileMessage(std::string_view path, std::string_view reason);
std::string CannotOpenFileMessage(std::string_view path, int errno_value);

// «Не удается прочитать файл "PATH": REASON.»
std::string CannotReadFileMessage(std::string_view path, std::string_view reason);
std::string CannotReadFileMessage(std::string_view path, int errno_value);

// «Не удается записать в стандартный вывод: REASON.»
std::string CannotWriteStandardOutputMessage(int errno_value);

// Said when memory ran out in the middle of a command: «Недостаточно памяти.»
std::string OutOfMemoryMessage();

}  // namespace loris
