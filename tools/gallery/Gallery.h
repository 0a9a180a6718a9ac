#pragma once
#include <QString>

#include <functional>

class QWidget;
struct GalleryContext;

// One picture of the gallery: a file name and a function that prepares the
// window (fills sample data) and returns the widget to render.
struct GalleryShot {
    QString fileName;
    std::function<QWidget*(GalleryContext&)> prepare;
};

// Each module's gallery file adds its shots through a static Registrar.
void addGalleryShot(const GalleryShot& shot);

struct GalleryRegistrar {
    explicit GalleryRegistrar(const GalleryShot& shot) { addGalleryShot(shot); }
};
