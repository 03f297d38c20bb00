#pragma once
// Reads a movie described as XML, the form the movie files of a data root take for the stand-in:
//
//   <movie width="1920" height="1080">
//     <clip path="LoginPanel"/>
//     <member path="stage.stageWidth" number="1920"/>        number | bool | string | wstring
//     <function clip="LoginPanel" name="GetWindowWidth"><returns number="1280"/></function>
//     <function clip="LoginPanel" name="Broken" fails="true"/>
//     <function clip="InGamePanel" name="UILoad" childName="1" childExtension="0"/>
//     <function clip="InGamePanel" name="UIUnLoad" unloadChildName="0"/>
//     <function clip="Btn" name="click"><calls method="onClick"><arg clip="Btn"/><arg number="1"/></calls></function>
//     <onLoad method="onLoadLoginScene"><arg clip="LoginPanel"/></onLoad>
//     <symbol name="Row"><clip path="label"/></symbol>
//     <hitArea x="0" y="0" width="1920" height="1080"/>
//   </movie>
#include <string>
#include <string_view>

#include "Platform/UIRuntime/ScaleformMovieScript.h"

// False (with the reason in `error`) when the text is no movie description.
bool ReadMovieScriptXml(std::string_view text, ScaleformMovieScript& script, std::string& error);
