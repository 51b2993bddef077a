// The images live in the resource file linked with this library; this unit
// only gives the static library an object of its own.
namespace tovan { void imagesLinked() {} }
