# Qt's own headers take most of the time one of our files takes to compile
# (QtCore's alone over a second and a half), so every target reuses a
# precompiled set of them. GCC uses a set only where the Qt modules whose
# macros Qt's headers test (QT_GUI_LIB and the like) are the ones the set
# was built with, so there is one set for each mix of them that targets
# link. A target gets no header it could not include itself, so a set the
# compiler cannot use falls back to the headers as written (-Winvalid-pch
# says so).
#
# Qt Test defines the target's folders, so the sets with it are built in the
# tests' folder: talvex_add_test_pch_targets() there, before the tests.

set(TALVEX_PCH_CORE <algorithm> <functional> <memory> <optional> <vector> <QByteArray>
    <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString>
    <QStringList>)
set(TALVEX_PCH_WIDGETS <QApplication> <QDialog> <QKeyEvent> <QLabel> <QPushButton> <QWidget>)
# The modules whose macros Qt's headers test, in the order of a set's name.
set(TALVEX_PCH_MODULES Gui Widgets Network Test)

function(talvex_pch_name modules out)
    string(JOIN _ name talvex_pch_core ${modules})
    string(TOLOWER ${name} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# The set for a mix of modules, added where this is called if it is not there.
function(talvex_pch_target modules out)
    talvex_pch_name("${modules}" name)
    if(NOT TARGET ${name})
        set(headers ${TALVEX_PCH_CORE})
        set(libs Qt6::Core)
        foreach(module IN LISTS modules)
            list(APPEND libs Qt6::${module})
        endforeach()
        if(Widgets IN_LIST modules)
            list(APPEND headers ${TALVEX_PCH_WIDGETS})
        endif()
        if(Test IN_LIST modules)
            list(APPEND headers <QTest>)
        endif()
        set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
        file(WRITE ${source} "// Builds the precompiled Qt headers that other targets reuse.\n")
        add_library(${name} STATIC EXCLUDE_FROM_ALL ${source})
        set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_link_libraries(${name} PRIVATE ${libs})
        target_precompile_headers(${name} PRIVATE ${headers})
    endif()
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# The modules of TALVEX_PCH_MODULES that target links, directly or through
# our own libraries; Core alone gives none.
function(talvex_linked_modules target out)
    set(modules)
    set(seen)
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        if(current MATCHES "^Qt6::(.+)$")
            list(APPEND modules ${CMAKE_MATCH_1})
            continue() # Qt's own: the name is what counts
        endif()
        get_target_property(libs ${current} LINK_LIBRARIES)
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        foreach(lib IN LISTS libs interface)
            if(lib AND NOT lib MATCHES "^\\$<")
                list(APPEND pending ${lib})
            endif()
        endforeach()
    endwhile()
    set(found)
    foreach(module IN LISTS TALVEX_PCH_MODULES)
        if(module IN_LIST modules)
            list(APPEND found ${module})
        endif()
    endforeach()
    # Qt Widgets brings Qt Gui along.
    if(Widgets IN_LIST found AND NOT Gui IN_LIST found)
        list(PREPEND found Gui)
    endif()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The sets that tests need, each built in the tests' folder.
function(talvex_add_test_pch_targets)
    if(NOT TALVEX_PCH)
        return()
    endif()
    foreach(modules "Test" "Gui;Test" "Gui;Widgets;Test" "Gui;Widgets;Network;Test"
                    "Network;Test" "Gui;Network;Test")
        talvex_pch_target("${modules}" name)
    endforeach()
endfunction()

function(talvex_targets_in dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        talvex_targets_in(${sub} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every C++ library and program of the project the set of its mix.
function(talvex_precompile_qt)
    talvex_targets_in(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR target MATCHES "^talvex_pch_")
            continue()
        endif()
        talvex_linked_modules(${target} modules)
        set(name)
        if(Test IN_LIST modules)
            # Built in the tests' folder; elsewhere Qt Test's folders differ.
            talvex_pch_name("${modules}" name)
            get_target_property(folder ${target} BINARY_DIR)
            if(TARGET ${name})
                get_target_property(setFolder ${name} BINARY_DIR)
            endif()
            if(NOT TARGET ${name} OR NOT folder STREQUAL setFolder)
                set(name)
                list(REMOVE_ITEM modules Test)
            endif()
        endif()
        if(NOT name)
            talvex_pch_target("${modules}" name)
        endif()
        target_precompile_headers(${target} REUSE_FROM ${name})
    endforeach()
endfunction()
