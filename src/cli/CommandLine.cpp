#include "CommandLine.h"

#include <charconv>
#include <string>
#include <string_view>

const char* const Usage =
    "Использование: velkor-design ФАЙЛ [-o ВЫХОД] [--report ОТЧЕТ.pdf|ОТЧЕТ.html] [--strict]\n"
    "                     [--optimise [--objective cost|toc] [--A ЧИСЛО] [--B ЧИСЛО]]\n"
    "       velkor-design --batch ТАБЛИЦА.csv|ПАПКА --out ПАПКА [--jobs N] [--optimise ...]\n"
    "                     [--part K/N] [--summary СВОДКА.csv]\n"
    "       velkor-design --join-summaries СВОДКА.csv ЧАСТЬ.csv...\n"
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
    "                      слоев НН, типы и провода обмоток и записать самый дешевый\n"
    "                      вариант, который укладывается во все допуски и пределы; если\n"
    "                      такого нет, еще раз с k и kд второго этапа в расширенных пределах\n"
    "  --objective cost|toc  что сводить к наименьшему: стоимость материалов (cost, по\n"
    "                      умолчанию) или полную стоимость владения cost + A·Pх + B·Pк (toc)\n"
    "  --A ЧИСЛО, --B ЧИСЛО  стоимость 1 Вт потерь холостого хода (A) и нагрузочных\n"
    "                      потерь (B), руб./Вт; с ними по умолчанию toc\n"
    "  --batch ТАБЛИЦА     рассчитать много проектов: каждую строку таблицы CSV\n"
    "                      (столбец name и значения по ключам файла проекта: rating.RatedPower,\n"
    "                      overrides.lvWinding.k1...) или каждый файл *.json из ПАПКИ;\n"
    "                      проекты записываются в папку --out, сводка - в summary.csv там же\n"
    "  --out ПАПКА         куда записать проекты пакетного расчета\n"
    "  --jobs N            сколько проектов считать одновременно (по умолчанию - по числу ядер)\n"
    "  --part K/N          рассчитать только K-ю из N равных частей строк таблицы (для расчета\n"
    "                      на нескольких машинах; строки нумеруются по всей таблице)\n"
    "  --summary СВОДКА    записать сводку в этот файл, а не в summary.csv папки --out\n"
    "  --join-summaries    собрать сводки частей в одну, в порядке частей\n"
    "  --help              показать эту справку\n"
    "\n"
    "Коды завершения: 0 - готово; 1 - есть предупреждения при --strict или при\n"
    "--optimise ни один вариант не укладывается во все пределы (записан ближайший,\n"
    "каждый невыдержанный предел назван в stderr);\n"
    "2 - ошибка в командной строке или в файле проекта (сообщение в stderr);\n"
    "при --batch с --optimise код 1 - если так вышло хотя бы для одного проекта;\n"
    "3 - этап не удалось рассчитать: рассчитанные до него этапы записаны, в stderr\n"
    "названы этап и причина; при --batch какой-либо проект не удалось рассчитать\n"
    "(остальные записаны, строка и причина - в stderr и в summary.csv).\n";

std::string Quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

TCommandLine ParseCommandLine(std::span<const char* const> arguments)
{
    TCommandLine line;
    if (!arguments.empty() && std::string_view(arguments[0]) == "--join-summaries") {
        if (arguments.size() < 3)
            throw EUsageError("после «--join-summaries» нужны файл сводки и сводки частей");
        line.JoinSummaries.assign(arguments.begin() + 1, arguments.end());
        return line;
    }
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
        else if (argument == "--batch")
            value(line.Batch);
        else if (argument == "--out")
            value(line.Out);
        else if (argument == "--summary")
            value(line.Summary);
        else if (argument == "--part") {
            if (line.Parts)
                throw EUsageError("параметр «--part» указан дважды");
            const std::string_view part = i + 1 < arguments.size() ? arguments[i + 1] : "";
            const char* const end = part.data() + part.size();
            const auto [slash, first] = std::from_chars(part.data(), end, line.Part);
            const auto [past, second] = slash < end && *slash == '/' ? std::from_chars(slash + 1, end, line.Parts)
                                                                     : std::from_chars_result{slash, std::errc::invalid_argument};
            if (first != std::errc() || second != std::errc() || past != end || line.Part == 0 || line.Part > line.Parts)
                throw EUsageError("после «--part» нужна часть K/N, 1 ≤ K ≤ N");
            ++i;
        } else if (argument == "--jobs") {
            if (line.Jobs)
                throw EUsageError("параметр «--jobs» указан дважды");
            const std::string_view count = i + 1 < arguments.size() ? arguments[i + 1] : "";
            unsigned jobs = 0;
            const auto [past, error] = std::from_chars(count.data(), count.data() + count.size(), jobs);
            if (error != std::errc() || past != count.data() + count.size() || jobs == 0 || jobs > 4096)
                throw EUsageError("после «--jobs» нужно число от 1 до 4096");
            line.Jobs = jobs;
            ++i;
        }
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
    if (line.Batch || line.Out || line.Jobs || line.Parts || line.Summary) {
        if (!line.Batch)
            throw EUsageError("«--out», «--jobs», «--part» и «--summary» - только с «--batch»");
        if (!line.Out)
            throw EUsageError("для «--batch» нужна папка «--out»");
        if (haveFile || line.Output || line.Report || line.Strict)
            throw EUsageError("«--batch» не сочетается с файлом проекта, «-o», «--report» и «--strict»");
        return line;
    }
    if (!haveFile && !line.Help)
        throw EUsageError("не указан файл проекта; справка: velkor-design --help");
    return line;
}
