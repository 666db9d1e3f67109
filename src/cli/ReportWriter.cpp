#include "ReportWriter.h"

#include <dlfcn.h>

#include <string>

#include "ReportModule.h"

namespace {

std::filesystem::path ModuleFile()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path() / "../lib/velkor/modules/velkor-design-report.so";
}

template <class Function>
Function* Entry(void* module, const char* name)
{
    void* entry = ::dlsym(module, name);
    if (!entry)
        throw EReportWriterError("модуль отчета velkor-design-report неполон: нет " + std::string(name));
    return reinterpret_cast<Function*>(entry);
}

}  // namespace

TReportWriter::TReportWriter()
{
    const std::filesystem::path file = ModuleFile();
    // Loaded for the rest of the run: the toolkit it brings is not made to be unloaded.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw EReportWriterError("не удалось загрузить модуль отчета «" + file.lexically_normal().string() +
                                 "»: " + ::dlerror());
    checkName_ = Entry<decltype(VelkorCheckReportName)>(module, "VelkorCheckReportName");
    write_ = Entry<decltype(VelkorWriteReport)>(module, "VelkorWriteReport");
}

void TReportWriter::CheckName(const std::filesystem::path& file) const
{
    if (std::string error; !checkName_(file, error))
        throw EReportWriterError(error);
}

void TReportWriter::Write(const std::filesystem::path& file, const TDesign& design) const
{
    if (std::string error; !write_(file, design, error))
        throw EReportWriterError(error);
}
