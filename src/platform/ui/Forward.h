#pragma once

// For headers that only hold handles to UI objects. Sources include "platform/ui/Ui.h".
namespace platform::ui {

class Button;
class Component;
class Controller;
class Graph;
class Image;
class Item;
class List;
class Object;
class ProgressBar;
class ScenePanel;
class ScrollPane;
class Slider;
class Text;
class TextInput;
class Transition;
class Window;
struct TouchEvent;

}  // namespace platform::ui
