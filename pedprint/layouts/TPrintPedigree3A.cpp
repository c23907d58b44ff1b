#include "PedigreeLayouts.h"

namespace {

std::vector<FormItem>::iterator itemNamed(ReportForm& f, const QString& name) {
    return std::find_if(f.items.begin(), f.items.end(),
                        [&](const FormItem& i) { return i.name.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

// The classic five-generation pedigree with pictures: TPrintPedigree2A with a picture in the boxes of
// the bird, its sire and its dam, each printed just after its box, and the three memos beside them
// shortened to make room.
ReportForm TPrintPedigree3A::table() {
    ReportForm f = TPrintPedigree2A::table();
    f.name = f.printerKey = QStringLiteral("TPrintPedigree3A");
    const QString band = QStringLiteral("DetailBand1");

    struct Picture {
        const char* name;
        const char* after;
        double left, top, width, height;
    };
    const Picture pictures[] = {{"Image2", "QRShape1", 32, 888, 113, 113},
                                {"Image1", "QRShape30", 32, 440, 113, 113},
                                {"Image3", "QRShape31", 600, 32, 89, 81}};
    for (const Picture& p : pictures) {
        FormItem picture;
        picture.kind = FormKind::Picture;
        picture.name = QString::fromLatin1(p.name);
        picture.band = band;
        picture.left = p.left;
        picture.top = p.top;
        picture.width = p.width;
        picture.height = p.height;
        f.items.insert(itemNamed(f, QString::fromLatin1(p.after)) + 1, picture);
    }
    itemNamed(f, QStringLiteral("QRMemo1"))->height = 289;
    itemNamed(f, QStringLiteral("QRMemo30"))->height = 289;
    itemNamed(f, QStringLiteral("QRMemo31"))->width = 577;
    return f;
}
