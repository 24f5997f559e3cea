# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles translations of the game's texts (gettext's .po files) into the folder layout that
# gettext looks catalogues up in.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)

# Compiles <language>.po into <locale folder>/<language>/LC_MESSAGES/tumsvaldis.mo, checking its
# header and that each translation keeps its text's format; sets output_variable to the .mo file.
function(compile_message_catalogue po_file locale_folder output_variable)
    get_filename_component(language ${po_file} NAME_WE)
    set(folder ${locale_folder}/${language}/LC_MESSAGES)
    add_custom_command(OUTPUT ${folder}/tumsvaldis.mo
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${MSGFMT_EXECUTABLE} --check -o ${folder}/tumsvaldis.mo ${po_file}
        DEPENDS ${po_file}
        VERBATIM)
    set(${output_variable} ${folder}/tumsvaldis.mo PARENT_SCOPE)
endfunction()
