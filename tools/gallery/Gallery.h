#pragma once
#include <QString>

#include <QStringList>

#include <functional>
#include <optional>

class QDir;
class QWidget;
struct GalleryContext;

// One picture of the gallery: a file name and a function that prepares the
// window (fills sample data) and returns the widget to render.
struct GalleryShot {
    QString fileName;
    std::function<QWidget*(GalleryContext&)> prepare;
    // Pictures that are no window (printed pages): written into the output
    // folder instead of prepare's widget. Returns the files written, none
    // when this system cannot make them, nothing on failure.
    std::function<std::optional<QStringList>(GalleryContext&, const QDir& out)> write = {};
};

// Each module's gallery file adds its shots through a static Registrar.
void addGalleryShot(const GalleryShot& shot);

struct GalleryRegistrar {
    explicit GalleryRegistrar(const GalleryShot& shot) { addGalleryShot(shot); }
};
