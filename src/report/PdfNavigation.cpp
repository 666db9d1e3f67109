#include "PdfNavigation.h"

#include <algorithm>
#include <optional>

#include <QRegularExpression>

namespace {

// The cross-reference table and trailer of the file's one and only revision.
struct TPdfIndex {
    std::vector<qsizetype> Offsets;  // of each object by number; 0 for a free one
    qsizetype XrefOffset = 0;
    int Root = 0;
    int Info = 0;
};

int Number(const QByteArray& text, const QRegularExpression& pattern)
{
    const QRegularExpressionMatch match = pattern.match(QLatin1StringView(text));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

std::optional<TPdfIndex> IndexOf(const QByteArray& pdf)
{
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0)
        return std::nullopt;
    TPdfIndex index;
    index.XrefOffset = pdf.mid(start + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong();
    if (index.XrefOffset <= 0 || index.XrefOffset >= start || !pdf.mid(index.XrefOffset).startsWith("xref"))
        return std::nullopt;
    const QByteArray table = pdf.mid(index.XrefOffset, start - index.XrefOffset);
    const qsizetype trailer = table.indexOf("trailer");
    if (trailer < 0)
        return std::nullopt;
    index.Root = Number(table.mid(trailer), QRegularExpression("/Root (\\d+) 0 R"));
    index.Info = Number(table.mid(trailer), QRegularExpression("/Info (\\d+) 0 R"));
    // One subsection from object 0, as the toolkit writes it, entries of 20 bytes.
    const QList<QByteArray> heading = table.mid(5, 32).split('\n').value(0).trimmed().split(' ');
    const qsizetype count = heading.size() == 2 && heading[0] == "0" ? heading[1].toLongLong() : 0;
    const qsizetype entries = table.indexOf('\n', 5) + 1;
    if (index.Root <= 0 || count <= index.Root || entries + 20 * count > trailer)
        return std::nullopt;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray entry = table.mid(entries + 20 * i, 20);
        index.Offsets.push_back(entry.at(17) == 'n' ? entry.left(10).toLongLong() : 0);
    }
    return index;
}

// The text of object `number` from "<<" to its end, without "endobj".
QByteArray ObjectBody(const QByteArray& pdf, const TPdfIndex& index, int number)
{
    if (number <= 0 || number >= int(index.Offsets.size()) || index.Offsets[number] == 0)
        return {};
    const qsizetype from = pdf.indexOf("obj", index.Offsets[number]);
    const qsizetype to = pdf.indexOf("endobj", from);
    return from < 0 || to < 0 ? QByteArray() : pdf.mid(from + 3, to - from - 3).trimmed();
}

std::vector<int> PageObjects(const QByteArray& pdf, const TPdfIndex& index)
{
    const int pages = Number(ObjectBody(pdf, index, index.Root), QRegularExpression("/Pages (\\d+) 0 R"));
    const QByteArray tree = ObjectBody(pdf, index, pages);
    const qsizetype kids = tree.indexOf("/Kids");
    const qsizetype end = tree.indexOf(']', kids);
    std::vector<int> objects;
    if (kids < 0 || end < 0)
        return objects;
    static const QRegularExpression reference("(\\d+) 0 R");
    for (const QRegularExpressionMatch& kid : reference.globalMatch(QLatin1StringView(tree.mid(kids, end - kids))))
        objects.push_back(kid.captured(1).toInt());
    return objects;
}

// A text string as UTF-16 with its byte order mark, in hexadecimal: any title, no escapes.
QByteArray TextString(const QString& text)
{
    QByteArray bytes("\xfe\xff");
    for (const QChar c : text) {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xff);
    }
    return "<" + bytes.toHex() + ">";
}

class TUpdate {
public:
    TUpdate(QByteArray& pdf, const TPdfIndex& index) : pdf_(pdf), index_(index), next_(int(index.Offsets.size())) {}

    int NewObject() { return next_++; }

    void Write(int number, const QByteArray& body)
    {
        written_[number] = pdf_.size() + 1;
        pdf_ += "\n" + QByteArray::number(number) + " 0 obj\n" + body + "\nendobj";
    }

    void Finish()
    {
        const qsizetype xref = pdf_.size() + 1;
        QByteArray table = "\nxref\n";
        for (auto run = written_.begin(); run != written_.end();) {
            auto end = run;
            int count = 0;
            while (end != written_.end() && end->first == run->first + count) {
                ++end;
                ++count;
            }
            table += QByteArray::number(run->first) + " " + QByteArray::number(count) + "\n";
            for (; run != end; ++run)
                table += QByteArray::number(run->second).rightJustified(10, '0') + " 00000 n \n";
        }
        table += "trailer\n<<\n/Size " + QByteArray::number(next_) + "\n/Root " + QByteArray::number(index_.Root) +
                 " 0 R\n";
        if (index_.Info > 0)
            table += "/Info " + QByteArray::number(index_.Info) + " 0 R\n";
        table += "/Prev " + QByteArray::number(index_.XrefOffset) + "\n>>\nstartxref\n" + QByteArray::number(xref) +
                 "\n%%EOF\n";
        pdf_ += table;
    }

private:
    QByteArray& pdf_;
    const TPdfIndex& index_;
    int next_;
    std::map<int, qsizetype> written_;
};

QByteArray Destination(const std::vector<int>& pages, const TPdfPlace& place)
{
    const int page = pages[std::clamp(place.Page, 0, int(pages.size()) - 1)];
    return "[" + QByteArray::number(page) + " 0 R /XYZ 0 " + QByteArray::number(place.Y, 'f', 2) + " null]";
}

// The toolkit writes each link as an object of its own; one to "#name" is written again with
// the place as its destination.
void RedirectLinks(const QByteArray& pdf, TUpdate& update, const std::vector<int>& pages,
                   const std::map<QString, TPdfPlace>& anchors)
{
    static const QRegularExpression link("\n(\\d+) 0 obj\n<<\n/Type /Annot\n/Subtype /Link\n/Rect \\[([-0-9. ]+)\\]\n"
                                         "/Border \\[0 0 0\\]\n/A <<\n/Type /Action\n/S /URI\n/URI \\(#([A-Za-z0-9_-]+)\\)");
    std::vector<std::pair<int, QByteArray>> redirected;
    for (qsizetype at = pdf.indexOf("/URI (#"); at >= 0; at = pdf.indexOf("/URI (#", at + 1)) {
        const qsizetype object = pdf.lastIndexOf(" 0 obj\n", at);
        const qsizetype line = object < 0 ? -1 : pdf.lastIndexOf('\n', object);
        if (line < 0)
            continue;
        const QRegularExpressionMatch match = link.match(QLatin1StringView(pdf.mid(line, at - line + 72)));
        const auto anchor = match.hasMatch() ? anchors.find(match.captured(3)) : anchors.end();
        if (anchor == anchors.end())
            continue;
        redirected.emplace_back(match.captured(1).toInt(),
                                "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + match.captured(2).toLatin1() +
                                    "]\n/Border [0 0 0]\n/Dest " + Destination(pages, anchor->second) + "\n>>");
    }
    for (const auto& [number, body] : redirected)
        update.Write(number, body);
}

// The outline's entries as a tree of two levels, each entry an object.
int WriteOutline(TUpdate& update, const std::vector<int>& pages, const std::vector<TPdfBookmark>& bookmarks)
{
    struct TEntry {
        int Object = 0;
        std::vector<std::size_t> Children;
    };
    std::vector<TEntry> entries(bookmarks.size());
    std::vector<std::size_t> top;
    for (std::size_t i = 0; i < bookmarks.size(); ++i) {
        entries[i].Object = update.NewObject();
        if (bookmarks[i].Level > 1 && !top.empty())
            entries[top.back()].Children.push_back(i);
        else
            top.push_back(i);
    }
    const int root = update.NewObject();
    const auto links = [&entries](const std::vector<std::size_t>& siblings, std::size_t k) {
        QByteArray text;
        if (k > 0)
            text += "/Prev " + QByteArray::number(entries[siblings[k - 1]].Object) + " 0 R\n";
        if (k + 1 < siblings.size())
            text += "/Next " + QByteArray::number(entries[siblings[k + 1]].Object) + " 0 R\n";
        return text;
    };
    const auto children = [&entries](const std::vector<std::size_t>& kids, int count) {
        if (kids.empty())
            return QByteArray();
        return "/First " + QByteArray::number(entries[kids.front()].Object) + " 0 R\n/Last " +
               QByteArray::number(entries[kids.back()].Object) + " 0 R\n/Count " + QByteArray::number(count) + "\n";
    };
    for (std::size_t k = 0; k < top.size(); ++k) {
        const TEntry& entry = entries[top[k]];
        for (std::size_t c = 0; c < entry.Children.size(); ++c) {
            const TPdfBookmark& child = bookmarks[entry.Children[c]];
            update.Write(entries[entry.Children[c]].Object,
                         "<<\n/Title " + TextString(child.Title) + "\n/Parent " + QByteArray::number(entry.Object) +
                             " 0 R\n" + links(entry.Children, c) + "/Dest " + Destination(pages, child.Place) + "\n>>");
        }
        // Closed: the reader sees the sections and opens one to see its parts.
        const TPdfBookmark& bookmark = bookmarks[top[k]];
        update.Write(entry.Object, "<<\n/Title " + TextString(bookmark.Title) + "\n/Parent " +
                                       QByteArray::number(root) + " 0 R\n" + links(top, k) +
                                       children(entry.Children, -int(entry.Children.size())) + "/Dest " +
                                       Destination(pages, bookmark.Place) + "\n>>");
    }
    update.Write(root, "<<\n/Type /Outlines\n" + children(top, int(top.size())) + ">>");
    return root;
}

}  // namespace

void AddNavigation(QByteArray& pdf, const TPdfNavigation& navigation)
{
    const std::vector<TPdfBookmark>& bookmarks = navigation.Bookmarks;
    const std::optional<TPdfIndex> index = IndexOf(pdf);
    if (!index)
        return;
    const std::vector<int> pages = PageObjects(pdf, *index);
    QByteArray catalog = ObjectBody(pdf, *index, index->Root);
    const qsizetype end = catalog.lastIndexOf(">>");
    if (pages.empty() || end < 0 || catalog.contains("/Outlines"))
        return;
    TUpdate update(pdf, *index);
    RedirectLinks(pdf, update, pages, navigation.Anchors);
    if (!bookmarks.empty()) {
        const int outline = WriteOutline(update, pages, bookmarks);
        catalog.insert(end, "/Outlines " + QByteArray::number(outline) + " 0 R\n/PageMode /UseOutlines\n");
        update.Write(index->Root, catalog);
    }
    update.Finish();
}
