#pragma once

#include <map>
#include <vector>

#include <QByteArray>
#include <QString>

// A place in a PDF: the page, from 0, and the height on it in points above the page's foot.
struct TPdfPlace {
    int Page = 0;
    double Y = 0;
};

// One entry of the outline; a level 2 entry stands under the level 1 entry before it.
struct TPdfBookmark {
    QString Title;
    int Level = 1;
    TPdfPlace Place;
};

// Gives a PDF as the toolkit's writer makes it an outline of bookmarks, and turns its links to
// "#name" into links to the place of that name (links to a name not given stay as they are).
// The change is appended to the file as an update of it, so the pages are not written again.
// A file not laid out as that writer lays it out is left as it was.
struct TPdfNavigation {
    std::vector<TPdfBookmark> Bookmarks;
    std::map<QString, TPdfPlace> Anchors;
};

void AddNavigation(QByteArray& pdf, const TPdfNavigation& navigation);
