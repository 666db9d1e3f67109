#include "CommandLine.h"

#include <string>
#include <string_view>

const char* const Usage =
    "Использование: velkor-design ФАЙЛ [-o ВЫХОД] [--report ОТЧЕТ.pdf|ОТЧЕТ.html] [--strict]\n"
    "                     [--optimise [--objective cost|toc] [--A ЧИСЛО] [--B ЧИСЛО]]\n"
    "\n"
    "Рассчитывает этапы 2-10 проекта трансформатора, для которых в файле проекта ФАЙЛ\n"
    "есть исходные данные, и записывает проект обратно в ФАЙЛ.\n"
    "\n"
    "  -o ВЫХОД            записать рассчитанный проект в файл ВЫХОД, а ФАЙЛ не менять\n"
    "  --report ОТЧЕТ      записать отчет о проекте: PDF (.pdf) или HTML (.html, .htm)\n"
    "  --strict            завершиться с кодом 1, если проверка какого-либо этапа дала\n"
    "                      предупреждение, и назвать каждое в stderr (проект и отчет\n"
    "                      все равно записываются)\n"
    "  --optimise          подобрать проект: перебрать диаметры стержня, индукцию, число\n"
    "                      слоев НН и провода обмоток и записать самый дешевый вариант,\n"
    "                      который укладывается во все допуски и пределы\n"
    "  --objective cost|toc  что сводить к наименьшему: стоимость материалов (cost, по\n"
    "                      умолчанию) или полную стоимость владения cost + A·Px + B·Pk (toc)\n"
    "  --A ЧИСЛО, --B ЧИСЛО  стоимость 1 Вт потерь холостого хода (A) и нагрузочных\n"
    "                      потерь (B), руб./Вт; с ними по умолчанию toc\n"
    "  --help              показать эту справку\n"
    "\n"
    "Коды завершения: 0 - готово; 1 - есть предупреждения при --strict или при\n"
    "--optimise ни один вариант не укладывается во все пределы (записан ближайший,\n"
    "каждый невыдержанный предел назван в stderr);\n"
    "2 - ошибка в командной строке или в файле проекта (сообщение в stderr).\n";

namespace {

std::string Quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

}  // namespace

TCommandLine ParseCommandLine(std::span<const char* const> arguments)
{
    TCommandLine line;
    bool haveFile = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const auto value = [&](std::optional<std::filesystem::path>& target) {
            if (target)
                throw EUsageError("параметр " + Quoted(argument) + " указан дважды");
            if (i + 1 == arguments.size())
                throw EUsageError("после " + Quoted(argument) + " нужно имя файла");
            target = arguments[++i];
        };
        if (argument == "--help")
            line.Help = true;
        else if (argument == "-o")
            value(line.Output);
        else if (argument == "--report")
            value(line.Report);
        else if (argument == "--strict")
            line.Strict = true;
        else if (ParseOptimiseArgument(arguments, i, line.Optimise))
            continue;
        else if (argument.starts_with("-"))
            throw EUsageError("неизвестный параметр " + Quoted(argument) + "; справка: velkor-design --help");
        else if (haveFile)
            throw EUsageError("файл проекта указан дважды: " + Quoted(line.File.string()) + " и " +
                              Quoted(argument));
        else {
            line.File = argument;
            haveFile = true;
        }
    }
    ValidateOptimise(line.Optimise);
    if (!haveFile && !line.Help)
        throw EUsageError("не указан файл проекта; справка: velkor-design --help");
    return line;
}
