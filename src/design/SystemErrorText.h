#pragma once

#include <string>

// "нет такого файла или каталога": what the system's error number means, in Russian, for the
// errors that reading and writing a file can meet; any other as its number.
std::string SystemErrorText(int errorNumber);
